/*
 * Supplies the distance row with the best distance for the planet and sub-level currently selected
 * in Application.
 */
#include "menu/preplay/BestDistanceLabel.hpp"

#include "Application.hpp"

namespace game {

BestDistanceLabel::BestDistanceLabel() : DistanceLabel("Best Distance", "bestDistanceIcon") {
    // Called here because the base constructor can't reach this class's readDistance().
    invalidate();
}

double BestDistanceLabel::readDistance() const {
    return Application::getBestDistance(static_cast<int>(Application::selectedLevel),
                                        static_cast<int>(Application::currentSubLevel));
}

} // namespace game
