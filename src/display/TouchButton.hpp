#pragma once

#include "display/TouchRecord.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <functional>
#include <memory>

namespace platform {
class Event;
}

namespace game {

// A container that takes touches as one unit. A tap is a touch that began on the button
// and ends inside its hit rectangle (its content's bounds grown by the padding). Only the
// start and the end of a touch count. Build it with std::make_shared.
class TouchButton : public platform::DisplayObjectContainer {
public:
    TouchButton();
    ~TouchButton() override;

    // The hit rectangle becomes the content's bounds grown by hitAreaPadding.
    void init();
    void setHitArea(const platform::Rectangle& rectangle) { hitAreaRect = rectangle; }
    const platform::Rectangle& getHitArea() const { return hitAreaRect; }
    // Disabled buttons cannot be touched and show at alpha 0.3.
    void setEnabled(bool value);
    void setOnTouchStart(std::function<void()> callback) { onTouchStart_ = std::move(callback); }
    void setOnTouchEnd(std::function<void()> callback) { onTouchEnd_ = std::move(callback); }
    void setOnTapped(std::function<void()> callback) { onTapped_ = std::move(callback); }
    bool getIsTouching() const { return isTouching; }
    const TouchRecord& getLastTouch() const { return lastTouch; }

    // The button itself, or nothing: its children are never asked.
    std::shared_ptr<platform::DisplayObject> hitTest(platform::Point local) override;
    void dispose() override;

protected:
    virtual void onTouchStarted(const TouchRecord& touch);
    virtual void onTouchEnded(const TouchRecord& touch);
    virtual void onTouchReleaseInside();
    bool getTouchWithinBounds(const TouchRecord& touch) const;

    platform::Rectangle hitAreaRect;
    platform::Point hitAreaPadding{15, 15};
    bool isTouching = false;
    TouchRecord lastTouch;

private:
    void onTouch(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);

    std::function<void()> onTapped_;
    std::function<void()> onTouchStart_;
    std::function<void()> onTouchEnd_;
    // The touch ends because the button was taken off the stage under the finger.
    bool endingByRemoval_ = false;
};

} // namespace game
