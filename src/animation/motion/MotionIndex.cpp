/*
 * Maps motions to small ids and chains the ids that share a target. Callers take a place and
 * insert from it; the id is then kept either in the motion's own indexEntry_ or in byMotion_.
 * next_ and previous_ form a doubly linked chain per target, with its head in byTarget_. version_
 * changes with every edit, so an outdated place is noticed.
 */
#include "animation/motion/MotionIndex.hpp"

#include "animation/motion/Motion.hpp"

#include <atomic>

namespace game {

namespace {

std::uint32_t nextSerial() {
    // 0 means none; a wrap after four billion indexes could only make a motion fall back
    // to the table, since a match is checked against the index's own record.
    static std::atomic<std::uint32_t> serial{0};
    // fetch_add returns the old value, so the first serial is 1; relaxed order is enough, as only
    // uniqueness matters.
    std::uint32_t taken = serial.fetch_add(1, std::memory_order_relaxed) + 1;
    if (taken == 0) {
        taken = serial.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    return taken;
}

} // namespace

MotionIndex::MotionIndex() : serial_(nextSerial()) {}

MotionIndex::~MotionIndex() {
    unfileAll();
}

MotionIndex::Id MotionIndex::findIn(const Motion* base) const {
    if (base == nullptr || base->indexEntry_.index != serial_) {
        return NONE;
    }
    const Id id = base->indexEntry_.id;
    return id < filedIn_.size() && filedIn_[id] == base ? id : NONE;
}

MotionIndex::Id MotionIndex::find(const IMotion* motion) const {
    if (motion == nullptr) {
        return NONE;
    }
    // The cast gives null for other kinds of motion and findIn answers NONE for null, so those
    // fall through to the table.
    if (const Id id = findIn(dynamic_cast<const Motion*>(motion)); id != NONE) {
        return id;
    }
    return byMotion_.find(motion);
}

MotionIndex::Place MotionIndex::place(const IMotion* motion, Motion* base, const void* target) {
    Place place;
    place.motion = motion;
    place.base = base;
    place.target = target;
    place.targetAt = byTarget_.place(target);
    place.existing = findIn(base);
    if (place.existing == NONE) {
        place.existing = byMotion_.find(motion);
    }
    place.firstUnderTarget = byTarget_.valueAt(place.targetAt);
    place.version = version_;
    return place;
}

MotionIndex::Id MotionIndex::insertAt(const Place& taken) {
    // A change since the place was taken may have moved targetAt. existing is not checked here:
    // the caller must first erase a motion already filed.
    const Place place =
        taken.version == version_ ? taken : this->place(taken.motion, taken.base, taken.target);
    ++version_;
    Id id = NONE;
    if (free_.empty()) {
        id = static_cast<Id>(targets_.size());
        targets_.push_back(place.target);
        next_.push_back(NONE);
        previous_.push_back(NONE);
        filedIn_.push_back(nullptr);
        // Room for every id to come free, so that erasing, which a walk does for every
        // motion that completes, never allocates.
        if (free_.capacity() < targets_.capacity()) {
            free_.reserve(targets_.capacity());
        }
    } else {
        id = free_.back();
        free_.pop_back();
    }
    Motion* const base = place.base;
    if (base != nullptr && base->indexEntry_.index == 0) {
        base->indexEntry_ = {serial_, id};
        filedIn_[id] = base;
    } else {
        filedIn_[id] = nullptr;
        byMotion_.set(place.motion, id);
    }
    link(id, place.target, place.targetAt);
    return id;
}

void MotionIndex::erase(Id id, const IMotion* motion) {
    ++version_;
    unlink(id);
    if (Motion* const base = filedIn_[id]) {
        base->indexEntry_ = {};
        filedIn_[id] = nullptr;
    } else {
        byMotion_.erase(motion);
    }
    free_.push_back(id);
}

void MotionIndex::refile(Id id, const void* target) {
    ++version_;
    // Unlinking may erase the old target from byTarget_, so the new position is looked up only
    // afterwards.
    unlink(id);
    link(id, target, byTarget_.place(target));
}

// New ids go in front: linking 7 to the chain 4, 2 gives 7, 4, 2.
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

// In the chain 7, 4, 2, removing 4 joins 7 and 2, and removing 7 makes 4 the head; removing a lone
// id erases the target's entry.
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

// Follows raw pointers, so every motion still filed here must be alive.
void MotionIndex::unfileAll() {
    for (Motion* base : filedIn_) {
        if (base != nullptr) {
            base->indexEntry_ = {};
        }
    }
}

void MotionIndex::clear() {
    ++version_;
    // Reads filedIn_, so it must run before that is cleared.
    unfileAll();
    byMotion_.clear();
    byTarget_.clear();
    targets_.clear();
    next_.clear();
    previous_.clear();
    filedIn_.clear();
    free_.clear();
}

} // namespace game
