#pragma once

#include "animation/motion/ChildMotions.hpp"
#include "animation/motion/Motion.hpp"

namespace game {

// Runs its children one after another: the running child gets the sequence's step, and
// the next child takes its first step at the following advance. Refers to its children
// without owning their lifetime. An empty sequence is complete, like an empty group.
class SequenceMotion : public Motion {
public:
    SequenceMotion();

    int getType() const override;
    // The motion itself is its key until another is set.
    void setObject(MotionKey key) override;
    MotionKey getObject() const override;
    void reset() override;
    void add(MotionPtr child);
    void remove(const IMotion* child);
    void remove(const MotionPtr& child) { remove(child.get()); }
    MotionPtr getParameter(int position) const;
    int getLength() const { return static_cast<int>(motions.size()); }
    int getIndex() const { return index; }

protected:
    void repeatUpdate() override;
    bool hasUpdateCompleted() const override;
    void playNextFrame() override;

    ChildMotions motions;
    int index = 0;
    MotionKey motionObject;
    bool isOwnKey = true;
    bool allComplete = false;
};

} // namespace game
