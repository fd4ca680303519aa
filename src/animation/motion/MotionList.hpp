#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "animation/motion/Motion.hpp"
#include "animation/motion/MotionIndex.hpp"
#include "framework/interfaces/IDestroyable.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// An ordered set of motions advanced together, last added first. Adding replaces any
// motion with the same collision key; motions that complete or are destroyed leave
// the list without callbacks of its own. Callbacks may change the list mid-walk.
//
// The walk goes by position, as over a plain array whose removals shift what lies above:
// an entry added mid-walk waits for the next walk unless a removal below the walk's
// position pulls the positions back onto it, and such a removal makes the walk step an
// entry it has already stepped. Entries that leave during a walk are dropped from the
// storage once, when it ends, so a walk costs O(n) however many complete. Collisions and
// removals by target are found through an index by target, so adding is O(1); the index
// takes a motion's target when it is added and again at every walk, so a target changed
// while the motion is in the list counts from the next walk on.
class MotionList : public IDestroyable {
public:
    explicit MotionList(int fps = 60);
    MotionList(const MotionList&) = delete;
    MotionList& operator=(const MotionList&) = delete;
    ~MotionList() override;

    void setFrameSpeed(double value) { frameSpeed = value; }
    // Walks with deltaTime x frameSpeed, unless empty or paused.
    void update();
    // A walk started from a callback of a walk of the same list does nothing.
    void advanceTime(double seconds);
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    // Taken by value: the caller may pass a reference to an entry of this list.
    void addObject(MotionPtr motion);
    void removeObject(const MotionPtr& motion) { removeObject(motion.get()); }
    void removeObject(const IMotion* motion);
    void removeMotionObject(MotionKey target);
    void removeAll();
    int getLength() const { return count_; }
    bool getIsEmpty() const { return count_ == 0; }
    bool contains(const IMotion* motion) const { return index_.contains(motion); }
    // The motions in the order they were added, oldest first.
    std::vector<MotionPtr> motions() const;
    // Destroys every motion still in the list; the list is not used afterwards.
    void destroy() override;
    bool getIsDestroyed() const { return destroyed_; }

    double deltaTime;
    double frameSpeed = 1;

private:
    using Id = MotionIndex::Id;
    // One position of the storage; an empty one is a motion gone since the last compaction.
    struct Slot {
        MotionPtr motion;
        // The same motion as its base class, when it is one (null else): the walk reads
        // its state and steps it without a virtual call.
        Motion* base = nullptr;
        const void* target = nullptr; // as filed in the index
        Id id = 0;
    };

    // Takes the motion out of the index and its slot. Outside a walk the caller lets it go;
    // during one it is kept until the step under way returns, and none is returned.
    MotionPtr takeOut(Id id);
    void letGoOfReleased();
    void moveSlot(std::size_t from, std::size_t to);
    void step(std::size_t position, double seconds);
    // Brings the walk back onto entries it has passed, one for each removal below it.
    bool catchUpRemovalsBelow();
    void finishWalk();
    void trimEnds();
    void compactIfSparse();
    void clearStorage(std::vector<Slot>& dropped);

    std::vector<Slot> slots_;
    std::size_t first_ = 0; // slots before it are empty
    int count_ = 0;
    MotionIndex index_;
    std::vector<std::uint32_t> slotOfId_; // no list comes near 2^32 positions

    // The walk under way: it steps the entry at cursor_; [walked_, end) holds what it has
    // stepped and what was added since, and the slots between the two are empty.
    bool walking_ = false;
    std::ptrdiff_t cursor_ = -1;
    std::size_t walked_ = 0;
    int removedBelow_ = 0;
    // Bumped when the storage is emptied at once, so a step under way knows.
    std::uint64_t epoch_ = 0;
    std::vector<MotionPtr> released_;
    std::vector<MotionPtr> releasing_;

    bool isPaused_ = false;
    bool destroyed_ = false;
};

} // namespace game
