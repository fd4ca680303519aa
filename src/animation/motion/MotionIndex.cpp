#include "animation/motion/MotionIndex.hpp"

namespace game {

MotionIndex::Id MotionIndex::insert(const IMotion* motion, const void* target) {
    Id id = NONE;
    if (free_.empty()) {
        id = static_cast<Id>(targets_.size());
        motions_.push_back(motion);
        targets_.push_back(target);
        next_.push_back(NONE);
        previous_.push_back(NONE);
    } else {
        id = free_.back();
        free_.pop_back();
        motions_[id] = motion;
    }
    byMotion_.set(motion, id);
    link(id, target);
    return id;
}

void MotionIndex::erase(Id id) {
    unlink(id);
    byMotion_.erase(motions_[id]);
    motions_[id] = nullptr;
    free_.push_back(id);
}

void MotionIndex::refile(Id id, const void* target) {
    unlink(id);
    link(id, target);
}

void MotionIndex::link(Id id, const void* target) {
    const Id head = byTarget_.find(target);
    targets_[id] = target;
    previous_[id] = NONE;
    next_[id] = head;
    if (head != NONE) {
        previous_[head] = id;
    }
    byTarget_.set(target, id);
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
    byMotion_.clear();
    byTarget_.clear();
    motions_.clear();
    targets_.clear();
    next_.clear();
    previous_.clear();
    free_.clear();
}

} // namespace game
