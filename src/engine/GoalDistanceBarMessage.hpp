#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

class SequenceMotion;

// The line and distance label of a goal marker.
class GoalDistanceInfoContainer : public platform::DisplayObjectContainer {
public:
    GoalDistanceInfoContainer(const std::string& lineTexture, double textY);
    std::shared_ptr<platform::TextField> distanceTextField;
};

// The badge that slides across when a goal marker is passed.
class GoalMarkerBadge : public platform::DisplayObjectContainer {
public:
    explicit GoalMarkerBadge(const std::string& texture);
    std::shared_ptr<platform::Image> message;
};

// A marker standing in the world at a distance goal. It shows itself once it is within a
// tile of the screen's right edge; when the pet passes it, it swaps its line for a badge,
// and when the badge's animation ends it marks the HUD target, asks the game for the next
// bonus goal and removes itself. The two kinds differ in art and in what a pass pays.
class GoalDistanceBarMessage : public platform::DisplayObjectContainer,
                               public platform::Animatable {
public:
    static constexpr int WAITING = 1;
    static constexpr int REACHED = 2;

    // Joins the game's clock and the parent hooks; call once the marker is owned.
    void start();
    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<GoalDistanceInfoContainer> info;
    std::weak_ptr<platform::DisplayObjectContainer> displayContainer;
    int state = WAITING;
    bool inBounds = false;
    std::shared_ptr<GoalMarkerBadge> badge;

protected:
    GoalDistanceBarMessage(const std::string& lineTexture, double textY, std::string badgeTexture);
    virtual void onPassed() = 0;
    virtual void onFinished() = 0;
    std::shared_ptr<SequenceMotion> reachedMotion;

private:
    void setState(int value);
    void buildReachedMotion();

    std::string badgeTexture_;
    bool onClock_ = false;
    platform::ListenerToken addedListener_;
    platform::ListenerToken removedListener_;
};

// The marker of the sub-level's next target: a pass records the target.
class StageGoalDistanceBarMessage : public GoalDistanceBarMessage {
public:
    StageGoalDistanceBarMessage();

protected:
    void onPassed() override;
    void onFinished() override {}
};

// The marker of a bonus goal beyond the target: its animation's end pays coins.
class BonusGoalDistanceBarMessage : public GoalDistanceBarMessage {
public:
    BonusGoalDistanceBarMessage();

protected:
    void onPassed() override {}
    void onFinished() override;
};

} // namespace game
