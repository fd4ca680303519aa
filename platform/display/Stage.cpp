/*
 * Turns finger positions and key codes into events on the display tree. A touch is looked up by id
 * in touches_, bound to a target when it begins, and passed to dispatchTouch, which sends the
 * changed touch together with the other live ones. A touch joins the list before its first event
 * and leaves it before its last, so listeners reading the list see the state after the change.
 */
#include "platform/display/Stage.hpp"

#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/TouchEvent.hpp"

#include <algorithm>

namespace platform {

Stage::Stage(double width, double height) : stageWidth_(width), stageHeight_(height) {
    isStage_ = true;
}

void Stage::setStageSize(double width, double height) {
    stageWidth_ = width;
    stageHeight_ = height;
}

std::shared_ptr<DisplayObject> Stage::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    if (auto hit = DisplayObjectContainer::hitTest(local)) {
        return hit;
    }
    // Right and bottom edges are outside: on an 800 wide stage x = 799.5 hits and x = 800 does
    // not. A hit from the container is returned before this check, so the area does not limit it.
    if (local.x >= 0.0 && local.y >= 0.0 && local.x < stageWidth_ && local.y < stageHeight_) {
        return shared_from_this();
    }
    return nullptr;
}

void Stage::processTouch(int id, TouchPhase phase, double x, double y) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [id](const auto& t) { return t->id() == id; });
    std::shared_ptr<Touch> touch = it == touches_.end() ? nullptr : *it;
    if (phase == TouchPhase::Began) {
        if (touch) {
            // The nested call erases the old touch from touches_, so `it` must not be used after
            // this.
            processTouch(id, TouchPhase::Cancelled, touch->globalX(), touch->globalY());
        }
        touch = std::make_shared<Touch>(id);
        touch->setPosition(x, y);
        touch->setPosition(x, y);
        std::shared_ptr<DisplayObject> target = hitTest({x, y});
        // A hidden stage or a point outside its area gives no hit; the stage then takes the touch,
        // so it still has a target for its later phases.
        touch->setTarget(target ? target : shared_from_this());
        touch->setPhase(TouchPhase::Began);
        touches_.push_back(touch);
        dispatchTouch(touch);
        return;
    }
    if (!touch) {
        return;
    }
    if (phase == TouchPhase::Stationary) {
        return;
    }
    touch->setPosition(x, y);
    touch->setPhase(phase);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // `touch` keeps the object alive after the erase, so its last event can still carry it.
        touches_.erase(std::find(touches_.begin(), touches_.end(), touch));
    }
    dispatchTouch(touch);
}

void Stage::cancelTouches() {
    // Works on a copy, because each cancel erases from touches_. A touch that a listener has
    // already ended is no longer found by its id and is passed over.
    const auto live = touches_;
    for (const auto& touch : live) {
        processTouch(touch->id(), TouchPhase::Cancelled, touch->globalX(), touch->globalY());
    }
}

void Stage::claimTouch(const Touch& touch, const std::shared_ptr<DisplayObject>& claimant) {
    const auto it = std::find_if(touches_.begin(), touches_.end(),
                                 [&touch](const auto& t) { return t.get() == &touch; });
    if (it == touches_.end() || !claimant) {
        return;
    }
    // Held: listeners of the cancel may end the touch or let the claimant go.
    const std::shared_ptr<Touch> live = *it;
    const std::shared_ptr<DisplayObject> keep = claimant;
    const std::shared_ptr<DisplayObject> target = live->target();
    if (target && target != claimant) {
        // The cancel is only for the old chain: the phase is put back because the touch lives on
        // with the claimant.
        const TouchPhase phase = live->phase();
        live->setPhase(TouchPhase::Cancelled);
        dispatchTouch(live, claimant.get());
        live->setPhase(phase);
    }
    live->setTarget(claimant);
}

void Stage::dispatchTouch(const std::shared_ptr<Touch>& changed, const DisplayObject* endsBelow) {
    std::vector<std::shared_ptr<Touch>> list{changed};
    for (const auto& other : touches_) {
        if (other != changed) {
            // Only one touch changes per event; the others travel along as Stationary, behind the
            // changed one at the front of the list.
            other->setPhase(TouchPhase::Stationary);
            list.push_back(other);
        }
    }
    // Held for the dispatch: listeners may take the target off the tree.
    std::shared_ptr<DisplayObject> target = changed->target();
    if (!target) {
        return;
    }
    TouchEvent event(std::move(list));
    event.setBubblingEndsBelow(endsBelow);
    target->dispatchEvent(event);
}

bool Stage::dispatchKeyDown(int keyCode) {
    KeyboardEvent event(KeyboardEvent::KEY_DOWN, keyCode);
    dispatchEvent(event);
    return event.isDefaultPrevented();
}

bool Stage::dispatchKeyUp(int keyCode) {
    KeyboardEvent event(KeyboardEvent::KEY_UP, keyCode);
    dispatchEvent(event);
    return event.isDefaultPrevented();
}

} // namespace platform
