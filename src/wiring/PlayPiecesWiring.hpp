#pragma once

#include <functional>

namespace game {

class Game;

// The play's pickups, rockets, particles, flashes, slide bonus and the pet's death clip,
// put into a game's hooks; and the world's goal markers, which the HUD's wiring places.
struct PlayPiecesWiring {
    struct GoalMarkers {
        // The stage target's marker; only a sub-level with a target left has one.
        std::function<void()> placeStageMarker;
        // A bonus goal's marker at the bottom of the overlay layer.
        std::function<void(double target)> placeBonusMarker;
    };

    static GoalMarkers wire(Game& game);
};

} // namespace game
