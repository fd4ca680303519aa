#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "animation/motion/PointerIdTable.hpp"

#include <cstdint>
#include <vector>

namespace game {

// The motions of one list by identity and by target, each under a small id that stays
// the same while the motion is in the list. Every operation is O(1) but a look-up by
// target, which costs the number of motions filed under it.
class MotionIndex {
public:
    using Id = std::uint32_t;
    static constexpr Id NONE = PointerIdTable::NONE;

    // Where a motion would be filed, and what is filed there now: the motion's own id and
    // the first id under its target (NONE for none). Inserting from it searches no more.
    struct Place {
        const IMotion* motion = nullptr;
        const void* target = nullptr;
        std::size_t motionAt = 0;
        std::size_t targetAt = 0;
        Id existing = NONE;
        Id firstUnderTarget = NONE;
        std::uint64_t version = 0;
    };

    Place place(const IMotion* motion, const void* target);
    // Searches again only when the index has changed since `place` was taken.
    Id insertAt(const Place& place);
    Id insert(const IMotion* motion, const void* target) {
        return insertAt(this->place(motion, target));
    }
    // `motion` is the one filed under `id`: the caller holds it, so the index keeps none.
    void erase(Id id, const IMotion* motion);
    // Files the motion under another target.
    void refile(Id id, const void* target);
    // NONE when the motion is not in the index.
    Id find(const IMotion* motion) const { return byMotion_.find(motion); }
    bool contains(const IMotion* motion) const { return find(motion) != NONE; }
    // The ids filed under `target`; the index must not change while it is read.
    template <class Visit> void forEachUnder(const void* target, Visit visit) const {
        forEachFrom(byTarget_.find(target), visit);
    }
    // The ids filed under the target of `first`, from it on.
    template <class Visit> void forEachFrom(Id first, Visit visit) const {
        for (Id id = first; id != NONE; id = next_[id]) {
            visit(id);
        }
    }
    // One more than the largest id handed out so far.
    std::size_t idLimit() const { return targets_.size(); }
    void clear();

private:
    void link(Id id, const void* target, std::size_t targetAt);
    void unlink(Id id);

    PointerIdTable byMotion_;
    PointerIdTable byTarget_; // the first id of each target's chain
    std::vector<const void*> targets_;
    std::vector<Id> next_;
    std::vector<Id> previous_;
    std::vector<Id> free_;
    std::uint64_t version_ = 0; // bumped at every change
};

} // namespace game
