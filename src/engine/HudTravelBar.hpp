#pragma once

#include "engine/HudTravelBestLabel.hpp"
#include "engine/HudTravelTargetLabel.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>
#include <vector>

namespace game {

class Game;

// The pet's progress towards the goal ahead; the right end stands for the larger of
// that goal (or the best distance) and the distance reached.
class HudTravelBar : public platform::DisplayObjectContainer {
public:
    static constexpr double lineWidth = 300;

    HudTravelBar();

    // Where a distance lies on the bar, in the bar's own units.
    static double positionOf(double metres, double levelMax);
    // Eases the marker and every label a third of the way to their places.
    void update(const Game& game);
    void addTarget(const std::shared_ptr<HudTravelTargetLabel>& label);
    void playBlink();

    std::shared_ptr<platform::Image> line;
    std::shared_ptr<platform::Image> marker;
    std::shared_ptr<HudTravelBestLabel> best;
    std::shared_ptr<HudTravelTargetLabel> target;
    std::vector<std::shared_ptr<HudTravelTargetLabel>> targets;
    std::shared_ptr<platform::ColorMatrixFilter> blinkFilter;
};

} // namespace game
