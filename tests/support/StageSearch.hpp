#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace testsupport {

// The first object of type T under `root` in drawing order, or none.
template <class T> std::shared_ptr<T> firstUnder(const platform::DisplayObjectContainer& root) {
    for (const auto& child : root.children()) {
        if (auto typed = std::dynamic_pointer_cast<T>(child)) {
            return typed;
        }
        if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
            if (auto below = firstUnder<T>(*inner)) {
                return below;
            }
        }
    }
    return nullptr;
}

// The last object of type T under `root` in drawing order, or none; with `shownOnly`, only
// through visible objects, as a player sees them.
template <class T>
std::shared_ptr<T> lastUnder(const platform::DisplayObjectContainer& root, bool shownOnly = false) {
    std::shared_ptr<T> found;
    for (const auto& child : root.children()) {
        if (shownOnly && !child->visible()) {
            continue;
        }
        if (auto typed = std::dynamic_pointer_cast<T>(child)) {
            found = typed;
        } else if (auto inner =
                       std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
            if (auto below = lastUnder<T>(*inner, shownOnly)) {
                found = below;
            }
        }
    }
    return found;
}

} // namespace testsupport
