/*
 * Returns every shared service to its empty or default state.
 */
#include "global/GlobalServices.hpp"

namespace game {

void GlobalServices::reset() {
    // Destroyed explicitly, since other holders of the pointer could keep the engine alive.
    if (motionEngine) {
        motionEngine->destroy();
    }
    motionEngine.reset();
    frameClock.reset();
    assets.reset();
    screenBounds = {0, 0, 800, 500};
    gameMotionList = nullptr;
    renderer.reset();
    nativeStage.reset();
    contentScale = 1.0;
}

} // namespace game
