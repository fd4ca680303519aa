#pragma once

#include "engine/data/ObjectiveChallengeData.hpp"
#include "menu/postplay/ObjectiveDescriptionLabel.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <functional>
#include <memory>

namespace game {

// One sub-quest slot of the award screen. Its description window shows the `current`
// line; during an award the `next` line (the follower, if any) slides in from above.
class ObjectiveLabel : public platform::DisplayObjectContainer {
public:
    static constexpr double NEXT_OFFSET = 65;
    static constexpr double EMPTY_ALPHA = 0.8;

    explicit ObjectiveLabel(int planet);

    void showCurrent(const ObjectiveChallengeData& challenge);
    // The follower's line for the coming award; none hides the line.
    void setNext(const std::shared_ptr<ObjectiveChallengeData>& follower);
    void setCoinsReward(int reward);
    // Back to the current line in view, with no award parts on the slot.
    void reset();
    // An empty slot: only the panel stays, dimmed.
    void hideContents();
    // The award: coins pop, the tick shows, the description slides to the next line.
    void playCompletedAnimation(std::function<void()> onComplete);
    // No follower: the slot is cleared.
    void animateOutContents();
    // The follower stays open: the new mark fades in.
    void animateInNew();

    bool isEmpty() const { return empty_; }
    bool isCleared() const { return cleared_; }

    std::shared_ptr<platform::Image> background;
    std::shared_ptr<platform::Image> icon;
    std::shared_ptr<platform::DisplayObjectContainer> infoWindow;
    std::shared_ptr<platform::DisplayObjectContainer> infoHolder;
    std::shared_ptr<ObjectiveDescriptionLabel> current;
    std::shared_ptr<ObjectiveDescriptionLabel> next;
    std::shared_ptr<platform::Image> tickIcon;
    std::shared_ptr<platform::Image> iconBackground;
    std::shared_ptr<platform::DisplayObjectContainer> coinsLabel;
    std::shared_ptr<platform::TextField> coinsText;
    std::shared_ptr<platform::Image> newMessage;

private:
    void takeOff(const std::shared_ptr<platform::DisplayObject>& part);
    bool empty_ = false;
    bool cleared_ = false;
};

} // namespace game
