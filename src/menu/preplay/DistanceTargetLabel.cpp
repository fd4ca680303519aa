/*
 * Supplies the distance row with the distance target for the planet and sub-level currently
 * selected in Application.
 */
#include "menu/preplay/DistanceTargetLabel.hpp"

#include "Application.hpp"

namespace game {

DistanceTargetLabel::DistanceTargetLabel()
    : DistanceLabel("To Pass Level", "distanceObjectiveIcon") {
    // Reads the first value here, once this class's readDistance() can be reached.
    invalidate();
}

double DistanceTargetLabel::readDistance() const {
    return Application::getSubLevelDistanceTarget(static_cast<int>(Application::selectedLevel),
                                                  static_cast<int>(Application::currentSubLevel));
}

} // namespace game
