/*
 * Hands an id from token to token and leaves 0 behind, so one token at a time answers for an
 * entry.
 */
#include "utils/NavigationEntry.hpp"

#include "utils/NavigationStack.hpp"

#include <utility>

namespace game {

NavigationEntry::NavigationEntry(NavigationEntry&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

NavigationEntry& NavigationEntry::operator=(NavigationEntry&& other) noexcept {
    if (this != &other) {
        reset();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

NavigationEntry::~NavigationEntry() {
    reset();
}

void NavigationEntry::reset() {
    // Zeroed before the removal, so a reset of this token from the handler's teardown finds 0 and
    // stops.
    if (const std::uint64_t id = std::exchange(id_, 0); id != 0) {
        NavigationStack::remove(id);
    }
}

bool NavigationEntry::onStack() const {
    return id_ != 0 && NavigationStack::contains(id_);
}

} // namespace game
