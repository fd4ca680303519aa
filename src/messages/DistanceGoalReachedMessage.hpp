#pragma once

#include "engine/data/GameResultDistanceGoalData.hpp"
#include "messages/GoalReachedMessage.hpp"
#include "platform/display/Quad.hpp"

#include <deque>
#include <functional>
#include <memory>

namespace game {

class AwardedPetResult;

// The screen between a play and the post-play screens when the play won a hat: under the
// "Checkpoint" banner each target passed is presented with its pet and the hat won. It takes
// no input and puts nothing on the navigation stack; when the last target has been presented
// it calls its completion callback once. Build it with std::make_shared.
class DistanceGoalReachedMessage : public platform::DisplayObjectContainer {
public:
    DistanceGoalReachedMessage();

    void animateIn();
    void setOnComplete(std::function<void()> callback) { completeCallback_ = std::move(callback); }
    void dispose() override;

    const std::shared_ptr<GoalReachedMessage>& getBanner() const { return message_; }
    std::shared_ptr<AwardedPetResult> getPetResult() const { return petResult_; }

private:
    void presentNext();
    void onInfoIn(const GameResultDistanceGoalData& entry);
    void complete();

    std::shared_ptr<platform::Quad> background_;
    std::shared_ptr<GoalReachedMessage> message_;
    std::deque<std::shared_ptr<GameResultDistanceGoalData>> distanceGoals_;
    std::function<void()> completeCallback_;
    std::shared_ptr<AwardedPetResult> petResult_;
    bool completed_ = false;
};

} // namespace game
