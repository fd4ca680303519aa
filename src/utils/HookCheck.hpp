#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// Whether a part can do without a hook. Optional hooks say so where they are declared.
enum class HookNeed { Required, Optional };

// True when `Hooks` holds `count` function members and nothing else, so a hook added
// to a struct without being listed in its forEachHook fails to compile.
template <class Hooks> constexpr bool holdsHooks(std::size_t count) {
    return sizeof(Hooks) == count * sizeof(std::function<void()>);
}

// Names of the hooks left empty: the required ones, or all of them.
template <class Hooks>
std::vector<std::string> emptyHooks(const Hooks& hooks, bool withOptional = false) {
    std::vector<std::string> names;
    hooks.forEachHook([&](const char* name, const auto& hook, HookNeed need) {
        if (!hook && (withOptional || need == HookNeed::Required)) {
            names.emplace_back(name);
        }
    });
    return names;
}

// A required hook left empty: throws std::logic_error naming it in debug and test
// builds, writes a debug line in release ones.
void reportMissingHook(const std::string& owner, const std::string& hook);

// Checks the hooks a part was handed at construction.
template <class Hooks> void requireHooks(const std::string& owner, const Hooks& hooks) {
    for (const auto& name : emptyHooks(hooks)) {
        reportMissingHook(owner, name);
    }
}

} // namespace game
