#pragma once

#include "animation/interfaces/IMotion.hpp"

#include <cstddef>
#include <vector>

namespace game {

// The children of a composite motion, by position. While the composite steps them (a
// `Stepping` held), a child taken out is kept until the step returns, so the step can
// call children through plain pointers: a callback that takes out the child it runs in
// leaves that child alive until its call returns.
class ChildMotions {
public:
    class Stepping {
    public:
        explicit Stepping(ChildMotions& children) : children_(children) { ++children_.stepping_; }
        Stepping(const Stepping&) = delete;
        Stepping& operator=(const Stepping&) = delete;
        ~Stepping();

    private:
        ChildMotions& children_;
    };

    ChildMotions() = default;
    ChildMotions(const ChildMotions&) = delete;
    ChildMotions& operator=(const ChildMotions&) = delete;

    void add(MotionPtr child);
    void remove(const IMotion* child);
    void removeAll();
    std::size_t size() const { return children_.size(); }
    bool empty() const { return children_.empty(); }
    IMotion* at(std::size_t position) const { return children_[position].get(); }
    const MotionPtr& pointerAt(std::size_t position) const { return children_[position]; }

private:
    void park(MotionPtr child);
    void letGoOfParked();

    std::vector<MotionPtr> children_;
    std::vector<MotionPtr> parked_;
    int stepping_ = 0;
};

} // namespace game
