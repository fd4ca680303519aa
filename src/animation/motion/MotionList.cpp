#include "animation/motion/MotionList.hpp"

#include <algorithm>
#include <utility>

namespace game {

MotionList::MotionList(int fps) : deltaTime(1.0 / fps) {
    // Lists grow to their busiest frame once and then keep their storage.
    list.reserve(64);
}

void MotionList::update() {
    if (count == 0 || isPaused_) {
        return;
    }
    advanceTime(deltaTime * frameSpeed);
}

void MotionList::advanceTime(double seconds) {
    // By position, from the last entry down: entries appended during the walk wait for
    // the next one; removals before the position shift what remains.
    for (int position = count - 1; position >= 0; --position) {
        if (position >= count) {
            return;
        }
        // Held for the step: a callback may drop the list's reference.
        const MotionPtr motion = list[static_cast<std::size_t>(position)];
        if (motion->getIsDestroyed()) {
            removeAt(position, motion.get());
            continue;
        }
        motion->advanceTime(seconds);
        if (motion->getIsComplete()) {
            removeAt(position, motion.get());
        }
    }
}

void MotionList::removeAt(int position, const IMotion* motion) {
    // Where it was walked, unless a callback has moved it since.
    if (position < count && list[static_cast<std::size_t>(position)].get() == motion) {
        eraseAt(position);
        return;
    }
    removeObject(motion);
}

void MotionList::addObject(MotionPtr motion) {
    if (!motion || destroyed_) {
        return;
    }
    removeOverlappingMotions(*motion);
    motion->reset();
    list.push_back(std::move(motion));
    count = static_cast<int>(list.size());
}

void MotionList::removeOverlappingMotions(const IMotion& motion) {
    for (int position = count - 1; position >= 0; --position) {
        if (position >= count) {
            continue;
        }
        const IMotion& entry = *list[static_cast<std::size_t>(position)];
        if (&entry == &motion || entry.collidesWith(motion)) {
            eraseAt(position);
        }
    }
}

void MotionList::removeObject(const IMotion* motion) {
    if (count == 0 || motion == nullptr) {
        return;
    }
    const auto found = std::find_if(list.begin(), list.end(), [motion](const MotionPtr& entry) {
        return entry.get() == motion;
    });
    if (found != list.end()) {
        eraseAt(static_cast<int>(found - list.begin()));
    }
}

void MotionList::removeMotionObject(MotionKey target) {
    for (int position = count - 1; position >= 0; --position) {
        // Releasing a removed motion may remove others of this list.
        if (position >= count) {
            continue;
        }
        if (list[static_cast<std::size_t>(position)]->getObject() == target) {
            eraseAt(position);
        }
    }
}

bool MotionList::contains(const IMotion* motion) const {
    return std::any_of(list.begin(), list.end(),
                       [motion](const MotionPtr& entry) { return entry.get() == motion; });
}

void MotionList::removeAll() {
    // Moved out first: releasing a motion may run code that touches this list.
    std::vector<MotionPtr> dropped;
    dropped.swap(list);
    count = 0;
    list.reserve(dropped.capacity());
}

void MotionList::eraseAt(int position) {
    // The entry is released after the list is consistent again.
    const MotionPtr removed = std::move(list[static_cast<std::size_t>(position)]);
    list.erase(list.begin() + position);
    count = static_cast<int>(list.size());
}

void MotionList::destroy() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    std::vector<MotionPtr> entries;
    entries.swap(list);
    count = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        (*entry)->destroy();
    }
}

} // namespace game
