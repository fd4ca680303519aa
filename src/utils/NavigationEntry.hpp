#pragma once

#include <cstdint>

namespace game {

// One entry of the navigation stack, taken off the stack when the token is reset, moved
// over or destroyed, unless the back key has run it or the stack was cleared first.
class NavigationEntry {
public:
    NavigationEntry() = default;
    NavigationEntry(const NavigationEntry&) = delete;
    NavigationEntry& operator=(const NavigationEntry&) = delete;
    NavigationEntry(NavigationEntry&& other) noexcept;
    NavigationEntry& operator=(NavigationEntry&& other) noexcept;
    ~NavigationEntry();

    void reset();
    // Whether the entry still lies on the stack.
    bool onStack() const;

private:
    friend class NavigationStack;
    explicit NavigationEntry(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

} // namespace game
