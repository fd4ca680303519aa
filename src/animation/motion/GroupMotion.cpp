/*
 * Steps a list of child motions in parallel as part of the group's own step. Motion calls
 * playNextFrame(), which advances the children and records whether they have all finished, and
 * then asks hasUpdateCompleted(), which reads that flag. When a cycle repeats or the group is
 * reset, the children are rewound and the flag is cleared.
 */
#include "animation/motion/GroupMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

#include <utility>

namespace game {

GroupMotion::GroupMotion() = default;

void GroupMotion::setObject(MotionKey key) {
    motionObject = key;
    isOwnKey = false;
}

MotionKey GroupMotion::getObject() const {
    return isOwnKey ? MotionKey(static_cast<const IMotion*>(this)) : motionObject;
}

int GroupMotion::getType() const {
    return MotionTypes::GROUP;
}

MotionPtr GroupMotion::getAt(int position) const {
    // The list does no range check of its own, so positions outside it are answered with null
    // here.
    if (position < 0 || position >= getLength()) {
        return nullptr;
    }
    return motions.pointerAt(static_cast<std::size_t>(position));
}

void GroupMotion::reset() {
    Motion::reset();
    for (std::size_t i = 0; i < motions.size(); ++i) {
        // Held by a counted pointer because no Stepping guard is active here: a child removed
        // during its own reset would otherwise be released mid-call.
        const MotionPtr child = motions.pointerAt(i);
        child->reset();
    }
    allComplete = false;
}

// Rewinds the children only; Motion::reset() would also clear the group's repeat count, and the
// repeats would not end.
void GroupMotion::repeatUpdate() {
    for (std::size_t i = 0; i < motions.size(); ++i) {
        const MotionPtr child = motions.pointerAt(i);
        child->reset();
    }
    allComplete = false;
}

void GroupMotion::add(MotionPtr child) {
    motions.add(std::move(child));
}

void GroupMotion::remove(const IMotion* child) {
    motions.remove(child);
}

void GroupMotion::removeAll() {
    motions.removeAll();
}

bool GroupMotion::hasUpdateCompleted() const {
    return allComplete && Motion::hasUpdateCompleted();
}

void GroupMotion::playNextFrame() {
    // By index: children appended by a callback in this loop take their step in it too.
    const ChildMotions::Stepping stepping(motions);
    std::size_t completed = 0;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        IMotion* const child = motions.at(i);
        // The step passed on is already scaled by the group's own speed.
        child->advanceTime(offsetTime);
        if (child->getIsComplete()) {
            ++completed;
        }
    }
    // An empty group counts as complete. The count can exceed the size: if the second child's
    // callback removes the finished first one and then finishes too, it is 2 against 1.
    allComplete = completed >= motions.size();
}

} // namespace game
