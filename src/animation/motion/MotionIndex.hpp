#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "animation/motion/PointerIdTable.hpp"

#include <cstdint>
#include <vector>

namespace game {

class Motion;

// The motions of one list by identity and by target, each under a small id that stays
// the same while the motion is in the list. A motion built on `Motion` carries its id for
// the first index that files it, so finding and erasing it search nothing; a motion in a
// second list, or one of another kind, is kept in a table by address. Every operation is
// O(1) but a look-up by target, which costs the number of motions filed under it.
class MotionIndex {
public:
    using Id = std::uint32_t;
    static constexpr Id NONE = PointerIdTable::NONE;

    // Where a motion would be filed, and what is filed there now: the motion's own id and
    // the first id under its target (NONE for none). Inserting from it searches no more.
    struct Place {
        const IMotion* motion = nullptr;
        Motion* base = nullptr; // the motion as a `Motion`, if it is one
        const void* target = nullptr;
        std::size_t targetAt = 0;
        Id existing = NONE;
        Id firstUnderTarget = NONE;
        std::uint64_t version = 0;
    };

    MotionIndex();
    MotionIndex(const MotionIndex&) = delete;
    MotionIndex& operator=(const MotionIndex&) = delete;
    // The motions still filed in themselves are left unfiled.
    ~MotionIndex();

    Place place(const IMotion* motion, Motion* base, const void* target);
    // Searches again only when the index has changed since `place` was taken.
    Id insertAt(const Place& place);
    Id insert(const IMotion* motion, Motion* base, const void* target) {
        return insertAt(this->place(motion, base, target));
    }
    // `motion` is the one filed under `id`: the caller holds it, so the index keeps none.
    void erase(Id id, const IMotion* motion);
    // Files the motion under another target.
    void refile(Id id, const void* target);
    // NONE when the motion is not in the index; `motion` must be alive.
    Id find(const IMotion* motion) const;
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
    Id findIn(const Motion* base) const;
    void link(Id id, const void* target, std::size_t targetAt);
    void unlink(Id id);
    void unfileAll();

    std::uint32_t serial_;    // names this index in the motions it files in themselves
    PointerIdTable byMotion_; // only the motions not filed in themselves
    PointerIdTable byTarget_; // the first id of each target's chain
    std::vector<const void*> targets_;
    std::vector<Id> next_;
    std::vector<Id> previous_;
    std::vector<Motion*> filedIn_; // the motion, where it carries its id; null else
    std::vector<Id> free_;
    std::uint64_t version_ = 0; // bumped at every change
};

} // namespace game
