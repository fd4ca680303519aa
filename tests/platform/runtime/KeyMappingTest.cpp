/*
 * Pins the table that turns SDL keycodes into the app's own key numbers. Several SDL keys may
 * share one app code, letters arrive as their capitals, and a key without a counterpart yields
 * KeyCodes::NONE.
 */
#include "platform/runtime/KeyMapping.hpp"
#include "platform/runtime/KeyCodes.hpp"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

namespace {

using platform::keyCodeFromSdl;
using platform::KeyCodes;

TEST(KeyMapping, MapsSdlKeysToAppCodes) {
    const std::pair<SDL_Keycode, int> table[] = {
        {SDLK_AC_BACK, 16777238},
        {SDLK_BACKSPACE, 16777238},
        {SDLK_HOME, 36},
        {SDLK_AC_HOME, 36},
        {SDLK_SPACE, 32},
        {SDLK_p, 80},
        {SDLK_ESCAPE, 27},
        {SDLK_a, 'A'},
        {SDLK_z, 'Z'},
        {SDLK_0, '0'},
        {SDLK_9, '9'},
        {SDLK_RETURN, 13},
        {SDLK_LEFT, 37},
        {SDLK_DOWN, 40},
        {SDLK_F1, KeyCodes::NONE},
        {SDLK_DOLLAR, KeyCodes::NONE}, // '$' shares Home's number; it must not alias it
        {SDLK_LSHIFT, KeyCodes::NONE},
    };
    // The key's name is printed on a mismatch, because the loop itself does not show which row
    // failed.
    for (const auto& [key, code] : table) {
        EXPECT_EQ(keyCodeFromSdl(key), code) << SDL_GetKeyName(key);
    }
    EXPECT_EQ(KeyCodes::BACK, 16777238);
    EXPECT_EQ(KeyCodes::P, 80);
}

} // namespace
