/*
 * Maps SDL key symbols to the app's key codes, by arithmetic for letters and digits and through a
 * switch for the rest.
 */
#include "platform/runtime/KeyMapping.hpp"

#include "platform/runtime/KeyCodes.hpp"

namespace platform {

int keyCodeFromSdl(SDL_Keycode key) {
    // SDL's letter symbols are lower-case ASCII in one run, so SDLK_c gives 'A' + 2, which is 67.
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + (key - SDLK_a);
    }
    // Keypad digits have symbols outside this range and come out as NONE.
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    switch (key) {
    case SDLK_AC_BACK:
    case SDLK_BACKSPACE:
        return KeyCodes::BACK;
    case SDLK_HOME:
    case SDLK_AC_HOME:
        return KeyCodes::HOME;
    case SDLK_SPACE:
        return KeyCodes::SPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCodes::ENTER;
    case SDLK_ESCAPE:
        return KeyCodes::ESCAPE;
    case SDLK_TAB:
        return KeyCodes::TAB;
    case SDLK_LEFT:
        return KeyCodes::LEFT;
    case SDLK_UP:
        return KeyCodes::UP;
    case SDLK_RIGHT:
        return KeyCodes::RIGHT;
    case SDLK_DOWN:
        return KeyCodes::DOWN;
    default:
        return KeyCodes::NONE;
    }
}

} // namespace platform
