/*
 * Plays child motions in order, handing each step's time to the child at the current index. The
 * index moves on when that child completes, and finishing the last one sets allComplete, which the
 * completion test combines with the base class's own. A reset or a repeat rewinds the children and
 * both of these fields.
 */
#include "animation/motion/SequenceMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

#include <utility>

namespace game {

SequenceMotion::SequenceMotion() = default;

void SequenceMotion::setObject(MotionKey key) {
    motionObject = key;
    isOwnKey = false;
}

MotionKey SequenceMotion::getObject() const {
    // The key is made from this object's IMotion address on request, until setObject clears
    // isOwnKey.
    return isOwnKey ? MotionKey(static_cast<const IMotion*>(this)) : motionObject;
}

int SequenceMotion::getType() const {
    return MotionTypes::SEQUENCE;
}

void SequenceMotion::reset() {
    Motion::reset();
    repeatUpdate();
}

void SequenceMotion::repeatUpdate() {
    // Children that already finished must be rewound too, or the next cycle would find them
    // complete and skip through them.
    for (std::size_t i = 0; i < motions.size(); ++i) {
        const MotionPtr child = motions.pointerAt(i);
        child->reset();
    }
    allComplete = false;
    index = 0;
}

void SequenceMotion::add(MotionPtr child) {
    motions.add(std::move(child));
}

void SequenceMotion::remove(const IMotion* child) {
    motions.remove(child);
}

MotionPtr SequenceMotion::getParameter(int position) const {
    if (position < 0 || position >= getLength()) {
        return nullptr;
    }
    return motions.pointerAt(static_cast<std::size_t>(position));
}

bool SequenceMotion::hasUpdateCompleted() const {
    // Both conditions must hold, so finished children alone do not end the sequence.
    return allComplete && Motion::hasUpdateCompleted();
}

void SequenceMotion::playNextFrame() {
    // With no child left at the index (an empty sequence, or children taken out while
    // it ran) there is nothing more to run.
    if (index >= getLength()) {
        allComplete = true;
        return;
    }
    const ChildMotions::Stepping stepping(motions);
    IMotion* const child = motions.at(static_cast<std::size_t>(index));
    child->advanceTime(offsetTime);
    if (!child->getIsComplete()) {
        return;
    }
    // The length is read again after the child has advanced. With three children the index goes 0,
    // 1, 2 and stays at 2 when the last completes; time left over from a finished child is not
    // passed on.
    if (index < getLength() - 1) {
        ++index;
    } else {
        allComplete = true;
    }
}

} // namespace game
