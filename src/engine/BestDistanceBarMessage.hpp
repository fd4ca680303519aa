#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "engine/BestDistanceInfoContainer.hpp"
#include "engine/NewBestRecordMessage.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <functional>
#include <memory>

namespace game {

// The world's line at the sub-level's best distance. It joins its layer when it comes
// into view and, once the pet passes it, celebrates the new best and goes.
class BestDistanceBarMessage : public platform::DisplayObjectContainer,
                               public platform::Animatable {
public:
    enum State { WAITING, PASSED };

    BestDistanceBarMessage();

    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<BestDistanceInfoContainer> info;
    std::weak_ptr<platform::DisplayObjectContainer> displayContainer;
    int state = WAITING;
    bool inBounds = false;
    MotionPtr goalAnimateOutMotion;
    std::shared_ptr<NewBestRecordMessage> newBest;
    // Called once, when the marker has joined `displayContainer`.
    std::function<void()> onJoinedLayer;

private:
    void pass();
    void joinClock();

    std::shared_ptr<platform::ColorMatrixFilter> flickerFilter_;
    bool joined_ = false;
    bool disposed_ = false;
};

} // namespace game
