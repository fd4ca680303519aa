/*
 * Turns stage touches into scrolling of an inner container behind a mask. onStageTouch only adds
 * to velocity_, and advanceTime spends it on the container's y, which settles between
 * -scrollDistance and 0. Set the scroll area and content height before invalidate(), because
 * scrollDistance is worked out there.
 */
#include "menu/widgets/ScrollableListContainer.hpp"

#include "display/UiKitServices.hpp"
#include "global/FrameClock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

#include <algorithm>
#include <cmath>

namespace game {

ScrollableListContainer::ScrollableListContainer()
    : container(std::make_shared<platform::DisplayObjectContainer>()) {
    addChild(container);
    if (const auto stage = UiKitServices::getStage()) {
        stageListener_ = stage->subscribe(platform::TouchEvent::TOUCH,
                                          [this](platform::Event& e) { onStageTouch(e); });
    }
    // Joining the frame clock waits for this event because sharedAs needs an owning shared
    // pointer, which does not exist yet during construction. The target check ignores events that
    // concern another object.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event& e) {
        if (e.target() == this) {
            onAddedToStage();
        }
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event& e) {
        if (e.target() == this) {
            onRemovedFromStage();
        }
    });
}

ScrollableListContainer::~ScrollableListContainer() = default;

void ScrollableListContainer::stopListening() {
    stageListener_.reset();
}

void ScrollableListContainer::listenTo(const std::shared_ptr<platform::Stage>& stage) {
    // A live subscription is kept, so rejoining the stage does not add a second handler that would
    // count every move twice.
    if (!stage || stageListener_.active()) {
        return;
    }
    stageListener_ = stage->subscribe(platform::TouchEvent::TOUCH,
                                      [this](platform::Event& e) { onStageTouch(e); });
}

void ScrollableListContainer::onAddedToStage() {
    // Without a stage given at construction, the first stage it joins is the one.
    if (platform::Stage* current = stage()) {
        listenTo(current->sharedAs<platform::Stage>());
    }
    if (auto self = sharedAs<platform::Animatable>()) {
        addAnimatable(self);
    }
}

void ScrollableListContainer::onRemovedFromStage() {
    removeAnimateable(this);
    // Off the stage nothing moves, so nothing may be left to spend on return.
    velocity_ = 0;
    isPanning_ = false;
}

// A new area changes the mask at once, but the scroll range stays as it was until invalidate()
// runs.
void ScrollableListContainer::setScrollArea(double width, double height) {
    scrollWidth = width;
    scrollHeight = height;
    setMask(std::make_shared<platform::Quad>(width, height));
}

void ScrollableListContainer::invalidate() {
    container->setY(0);
    // Content of 700 in an area of 500 gives 200, so y may rest from -200 to 0. Content shorter
    // than the area gives 0, which pins the list to the top.
    scrollDistance = std::max(0.0, contentHeight - scrollHeight);
}

void ScrollableListContainer::addObject(const std::shared_ptr<platform::DisplayObject>& item) {
    container->addChild(item);
}

std::shared_ptr<platform::DisplayObject>
ScrollableListContainer::getObject(const std::string& name) const {
    return container->getChildByName(name);
}

void ScrollableListContainer::scrollToItem(const std::string& name) {
    if (const auto item = getObject(name)) {
        // The clamp stops late items from pulling the list past its end: with a distance of 200,
        // an item at 120 moves y to -120, but one at 300 only to -200. An unknown name leaves the
        // list where it is.
        container->setY(std::max(-scrollDistance, -item->y()));
    }
}

void ScrollableListContainer::onStageTouch(platform::Event& event) {
    auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event);
    // The stage subscription outlasts removal from the stage, so touches that arrive in the
    // meantime are dropped here.
    if (touchEvent == nullptr || touchEvent->touches().empty() || !isOnStage()) {
        return;
    }
    const auto& touch = touchEvent->touches().front();
    const double y = touch->globalY();
    switch (touch->phase()) {
    case platform::TouchPhase::Began:
        startY_ = y;
        isPanning_ = false;
        break;
    case platform::TouchPhase::Moved:
        if (!isPanning_) {
            if (std::abs(startY_ - y) > PAN_THRESHOLD) {
                isPanning_ = true;
                // Measuring starts from here, so the distance used up by the threshold does not
                // turn into a sudden jump.
                lastY_ = y;
                // A drag is never also a tap, least of all on a row that moves with it.
                if (platform::Stage* root = stage()) {
                    root->claimTouch(*touch, shared_from_this());
                }
            }
        } else {
            // A move of 10 adds 3 to the velocity, which then decays as 3, 2.7, 2.43 and so on,
            // about 30 units of travel in all.
            velocity_ += 0.3 * (y - lastY_);
            lastY_ = y;
        }
        break;
    // Releasing leaves velocity_ alone, so the list coasts to a stop.
    case platform::TouchPhase::Ended:
    case platform::TouchPhase::Cancelled:
    case platform::TouchPhase::Stationary:
        break;
    }
}

void ScrollableListContainer::advanceTime(double) {
    double y = container->y();
    // Nine tenths of any overshoot is removed per frame: y goes from 50 to 5 to 0.5. The pull
    // comes before the velocity is added, so a fast list can still pass its end and is drawn back
    // on the next frame.
    if (y > 0) {
        y -= y * 0.9;
    }
    if (y < -scrollDistance) {
        y += (-scrollDistance - y) * 0.9;
    }
    if (velocity_ != 0) {
        y += velocity_;
        velocity_ *= 0.9;
        // Decay by a factor never reaches zero, so a tiny remainder is cut off.
        if (std::abs(velocity_) < 0.01) {
            velocity_ = 0;
        }
    }
    container->setY(y);
}

void ScrollableListContainer::dispose() {
    removeAnimateable(this);
    stopListening();
    DisplayObjectContainer::dispose();
}

} // namespace game
