#pragma once

#include "platform/render/Renderer.hpp"
#include "platform/runtime/StageFit.hpp"

namespace platform {

// The renderer's view of a stage fit made on drawable pixels.
inline StageViewport toStageViewport(const StageFit& fit) {
    const auto placed = fit.viewport();
    return {static_cast<int>(fit.windowWidth()), static_cast<int>(fit.windowHeight()), fit.scale(),
            placed.x, placed.y};
}

} // namespace platform
