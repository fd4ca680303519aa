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

    Id insert(const IMotion* motion, const void* target);
    void erase(Id id);
    // Files the motion under another target.
    void refile(Id id, const void* target);
    // NONE when the motion is not in the index.
    Id find(const IMotion* motion) const { return byMotion_.find(motion); }
    bool contains(const IMotion* motion) const { return find(motion) != NONE; }
    // The ids filed under `target`; the index must not change while it is read.
    template <class Visit> void forEachUnder(const void* target, Visit visit) const {
        for (Id id = byTarget_.find(target); id != NONE; id = next_[id]) {
            visit(id);
        }
    }
    // One more than the largest id handed out so far.
    std::size_t idLimit() const { return targets_.size(); }
    void clear();

private:
    void link(Id id, const void* target);
    void unlink(Id id);

    PointerIdTable byMotion_;
    PointerIdTable byTarget_; // the first id of each target's chain
    std::vector<const IMotion*> motions_;
    std::vector<const void*> targets_;
    std::vector<Id> next_;
    std::vector<Id> previous_;
    std::vector<Id> free_;
};

} // namespace game
