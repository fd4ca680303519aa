/*
 * Stores the quit handler in a function-local static shared by both functions.
 */
#include "global/ExitApplication.hpp"

#include <utility>

namespace game {
namespace {

std::function<void()>& exitHandler() {
    static std::function<void()> handler;
    return handler;
}

} // namespace

void exitApplication() {
    // Calls a copy, so a handler that replaces the stored one while running stays alive.
    if (auto handler = exitHandler()) {
        handler();
    }
}

void setExitHandler(std::function<void()> handler) {
    exitHandler() = std::move(handler);
}

} // namespace game
