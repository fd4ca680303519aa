#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "framework/interfaces/IDestroyable.hpp"

#include <memory>
#include <vector>

namespace game {

// An ordered set of motions advanced together, last added first. Adding replaces any
// motion with the same collision key; motions that complete or are destroyed leave
// the list without callbacks of its own. Callbacks may change the list mid-walk.
class MotionList : public IDestroyable {
public:
    explicit MotionList(int fps = 60);
    MotionList(const MotionList&) = delete;
    MotionList& operator=(const MotionList&) = delete;
    ~MotionList() override = default;

    void setFrameSpeed(double value) { frameSpeed = value; }
    // Walks with deltaTime x frameSpeed, unless empty or paused.
    void update();
    void advanceTime(double seconds);
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    // Taken by value: the caller may pass a reference to an entry of this list.
    void addObject(MotionPtr motion);
    void removeObject(const MotionPtr& motion) { removeObject(motion.get()); }
    void removeObject(const IMotion* motion);
    void removeMotionObject(MotionKey target);
    void removeAll();
    int getLength() const { return count; }
    bool getIsEmpty() const { return count == 0; }
    bool contains(const IMotion* motion) const;
    // Destroys every motion still in the list; the list is not used afterwards.
    void destroy() override;
    bool getIsDestroyed() const { return destroyed_; }

    std::vector<MotionPtr> list;
    int count = 0;
    double deltaTime;
    double frameSpeed = 1;

private:
    void removeOverlappingMotions(const IMotion& motion);
    // Removes `motion`, expected at `position`; searched for when it is not there.
    void removeAt(int position, const IMotion* motion);
    void eraseAt(int position);

    bool isPaused_ = false;
    bool destroyed_ = false;
};

} // namespace game
