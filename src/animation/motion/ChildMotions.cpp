/*
 * Keeps a list of children that may change while a composite is walking it. A child taken out
 * during a step is parked and let go when the outermost Stepping guard ends; outside a step it is
 * released at once.
 */
#include "animation/motion/ChildMotions.hpp"

#include <algorithm>
#include <utility>

namespace game {

ChildMotions::Stepping::~Stepping() {
    // Nested steps are counted, so an inner guard releases nothing while an outer one may still
    // hold plain pointers.
    if (--children_.stepping_ == 0 && !children_.parked_.empty()) {
        children_.letGoOfParked();
    }
}

void ChildMotions::add(MotionPtr child) {
    if (child) {
        children_.push_back(std::move(child));
    }
}

void ChildMotions::remove(const IMotion* child) {
    const auto found =
        std::find_if(children_.begin(), children_.end(),
                     [child](const MotionPtr& entry) { return entry.get() == child; });
    if (found == children_.end()) {
        return;
    }
    MotionPtr removed = std::move(*found);
    // The entry is gone before the child can be released, since its destructor may call back into
    // this list.
    children_.erase(found);
    park(std::move(removed));
}

void ChildMotions::removeAll() {
    std::vector<MotionPtr> dropped;
    dropped.swap(children_);
    for (MotionPtr& child : dropped) {
        park(std::move(child));
    }
}

void ChildMotions::park(MotionPtr child) {
    if (stepping_ > 0) {
        parked_.push_back(std::move(child));
    }
    // Else released here, once the children are consistent again.
}

void ChildMotions::letGoOfParked() {
    // Their release may run code that takes out more.
    std::vector<MotionPtr> releasing;
    while (!parked_.empty()) {
        // Swapping first means destructors run on a local vector, not on the parked list they
        // might touch.
        releasing.swap(parked_);
        releasing.clear();
    }
}

} // namespace game
