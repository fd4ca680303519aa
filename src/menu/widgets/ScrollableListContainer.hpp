#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/ListenerToken.hpp"

#include <memory>
#include <string>

namespace platform {
class Event;
class Stage;
} // namespace platform

namespace game {

// A masked, vertically scrolling list: any drag on the stage pans it with momentum once
// it has moved more than 30 units, and it springs back when it rests beyond either end.
// A drag that pans it is taken over by it, so no button sees that touch as a tap. It
// moves one fixed step per frame while on the stage. Build it with std::make_shared.
class ScrollableListContainer : public platform::DisplayObjectContainer,
                                public platform::Animatable {
public:
    static constexpr double PAN_THRESHOLD = 30;

    ScrollableListContainer();
    ~ScrollableListContainer() override;

    virtual void setScrollArea(double width, double height);
    void setContentHeight(double value) { contentHeight = value; }
    // Back to the top; subclasses rebuild their items and sum contentHeight first.
    virtual void invalidate();
    void addObject(const std::shared_ptr<platform::DisplayObject>& item);
    std::shared_ptr<platform::DisplayObject> getObject(const std::string& name) const;
    void scrollToItem(const std::string& name);
    // One frame of motion; the seconds are not used.
    void advanceTime(double seconds) override;
    void dispose() override;

    double getVelocity() const { return velocity_; }
    double getScrollDistance() const { return scrollDistance; }
    double getScrollHeight() const { return scrollHeight; }
    const std::shared_ptr<platform::DisplayObjectContainer>& getContainer() const {
        return container;
    }

protected:
    std::shared_ptr<platform::DisplayObjectContainer> container;
    double contentHeight = 0;
    double scrollWidth = 0;
    double scrollHeight = 0;
    double scrollDistance = 0;

private:
    void onStageTouch(platform::Event& event);
    void onAddedToStage();
    void onRemovedFromStage();
    void listenTo(const std::shared_ptr<platform::Stage>& stage);
    void stopListening();

    double velocity_ = 0;
    bool isPanning_ = false;
    double startY_ = 0;
    double lastY_ = 0;
    platform::ListenerToken stageListener_;
};

} // namespace game
