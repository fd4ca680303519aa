#pragma once

#include "animation/motion/ChildMotions.hpp"
#include "animation/motion/Motion.hpp"

namespace game {

// Runs its children side by side, each given the group's step; completes when every
// child has and its own time has passed. Refers to its children, does not own their
// lifetime: destroying the group leaves them untouched.
class GroupMotion : public Motion {
public:
    GroupMotion();

    int getType() const override;
    // The motion itself is its key until another is set.
    void setObject(MotionKey key) override;
    MotionKey getObject() const override;
    MotionPtr getAt(int position) const;
    void reset() override;
    void add(MotionPtr child);
    void remove(const IMotion* child);
    void remove(const MotionPtr& child) { remove(child.get()); }
    void removeAll();
    int getLength() const { return static_cast<int>(motions.size()); }

protected:
    void repeatUpdate() override;
    bool hasUpdateCompleted() const override;
    void playNextFrame() override;

    ChildMotions motions;
    bool allComplete = false;
    MotionKey motionObject;
    bool isOwnKey = true;
};

} // namespace game
