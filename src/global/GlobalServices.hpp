#pragma once

#include "animation/motion/MotionEngine.hpp"
#include "animation/motion/MotionList.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"

#include <memory>

namespace game {

// The shared services behind the global functions. The root object fills them at
// start-up; the running game sets and clears its motion list.
struct GlobalServices {
    static inline std::shared_ptr<platform::Clock> frameClock;
    // The main asset store: every set of start-up and what the loading scene copies in.
    static inline std::shared_ptr<platform::AssetManager> assets;
    static inline std::shared_ptr<MotionEngine> motionEngine;
    // The visible part of the design stage, in design units.
    static inline platform::Rectangle screenBounds{0, 0, 800, 500};
    // The top-level stage: screens listen on it for key presses.
    static inline std::weak_ptr<platform::Stage> nativeStage;
    // Draws scene snapshots; none in runs without a display.
    static inline std::shared_ptr<platform::Renderer> renderer;
    // Pixels per design unit of the display (the fitted stage's scale).
    static inline double contentScale = 1.0;
    // The motion list of the play in progress; null between plays.
    static inline MotionList* gameMotionList = nullptr;

    // Drops everything (tests, and the end of the run).
    static void reset();
};

} // namespace game
