#pragma once

#include <SDL_keycode.h>

namespace platform {

// SDL key symbols to the app's key codes (KeyCodes); KeyCodes::NONE for keys the app
// has no code for.
int keyCodeFromSdl(SDL_Keycode key);

} // namespace platform
