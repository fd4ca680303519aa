#include "animation/motion/MotionIndex.hpp"

namespace game {

MotionIndex::Place MotionIndex::place(const IMotion* motion, const void* target) {
    Place place;
    place.motion = motion;
    place.target = target;
    // Both made room in before either is searched: growing one moves nothing in the other.
    place.motionAt = byMotion_.place(motion);
    place.targetAt = byTarget_.place(target);
    place.existing = byMotion_.valueAt(place.motionAt);
    place.firstUnderTarget = byTarget_.valueAt(place.targetAt);
    place.version = version_;
    return place;
}

MotionIndex::Id MotionIndex::insertAt(const Place& taken) {
    const Place place = taken.version == version_ ? taken : this->place(taken.motion, taken.target);
    ++version_;
    Id id = NONE;
    if (free_.empty()) {
        id = static_cast<Id>(targets_.size());
        targets_.push_back(place.target);
        next_.push_back(NONE);
        previous_.push_back(NONE);
    } else {
        id = free_.back();
        free_.pop_back();
    }
    byMotion_.setAt(place.motionAt, place.motion, id);
    link(id, place.target, place.targetAt);
    return id;
}

void MotionIndex::erase(Id id, const IMotion* motion) {
    ++version_;
    unlink(id);
    byMotion_.erase(motion);
    free_.push_back(id);
}

void MotionIndex::refile(Id id, const void* target) {
    ++version_;
    unlink(id);
    link(id, target, byTarget_.place(target));
}

void MotionIndex::link(Id id, const void* target, std::size_t targetAt) {
    const Id head = byTarget_.valueAt(targetAt);
    targets_[id] = target;
    previous_[id] = NONE;
    next_[id] = head;
    if (head != NONE) {
        previous_[head] = id;
    }
    byTarget_.setAt(targetAt, target, id);
}

void MotionIndex::unlink(Id id) {
    const Id before = previous_[id];
    const Id after = next_[id];
    if (after != NONE) {
        previous_[after] = before;
    }
    if (before != NONE) {
        next_[before] = after;
    } else if (after != NONE) {
        byTarget_.set(targets_[id], after);
    } else {
        byTarget_.erase(targets_[id]);
    }
    next_[id] = NONE;
    previous_[id] = NONE;
}

void MotionIndex::clear() {
    ++version_;
    byMotion_.clear();
    byTarget_.clear();
    targets_.clear();
    next_.clear();
    previous_.clear();
    free_.clear();
}

} // namespace game
