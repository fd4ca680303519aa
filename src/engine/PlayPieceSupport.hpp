#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

class Game;
class Player;

// What the objects of a play share: joining and leaving the running game's clock, its
// texture tables and its sounds. Every call is a no-op while no game exists.
class PlayPieceSupport {
public:
    static Game* game();
    // Registers the object (a display object that is also an animatable) on the game's clock.
    static void joinClock(platform::DisplayObject& self);
    static void leaveClock(const platform::Animatable* self);
    static std::shared_ptr<platform::Texture> texture(int id);
    // A frame list of the play's table; empty when there is none.
    static std::vector<std::shared_ptr<platform::Texture>> textures(int listId);
    static void playSound(const std::string& name, double volume);
    // The pet in play, when there is one.
    static Player* pet();
    // Screen x of a world x: the world x plus the camera offset.
    static double screenX(double worldX);
};

} // namespace game
