/*
 * Draws a black 800 by 500 quad at 0.75 opacity.
 */
#include "engine/BackgroundScreen.hpp"

namespace game {

BackgroundScreen::BackgroundScreen() : Quad(800, 500, 0x000000) {
    setAlpha(0.75);
}

} // namespace game
