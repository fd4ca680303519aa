/*
 * Gives the pieces of a play static access to the running game. Calls look up `Game::instance`
 * when they run instead of keeping a pointer, so they follow whichever game is current. When the
 * game or the table, clock or hook needed is absent, they do nothing or fall back to null, an
 * empty list or, for the screen position, the world x unchanged.
 */
#include "engine/PlayPieceSupport.hpp"

#include "engine/Game.hpp"
#include "engine/Player.hpp"

namespace game {

Game* PlayPieceSupport::game() {
    return Game::instance;
}

void PlayPieceSupport::joinClock(platform::DisplayObject& self) {
    Game* running = Game::instance;
    if (!running || !running->juggler)
        return;
    // A display object that is not also an animatable fails the cast and stays off the clock
    // without notice. `shared_from_this` needs an object already owned by a shared pointer, so
    // this cannot be called from a constructor.
    if (auto animatable = std::dynamic_pointer_cast<platform::Animatable>(self.shared_from_this()))
        running->juggler->add(animatable);
}

void PlayPieceSupport::leaveClock(const platform::Animatable* self) {
    Game* running = Game::instance;
    if (running && running->juggler)
        running->juggler->remove(self);
}

std::shared_ptr<platform::Texture> PlayPieceSupport::texture(int id) {
    Game* running = Game::instance;
    return running && running->textures ? running->textures->getTexture(id) : nullptr;
}

std::vector<std::shared_ptr<platform::Texture>> PlayPieceSupport::textures(int listId) {
    Game* running = Game::instance;
    const auto* frames =
        running && running->texturesList ? running->texturesList->getTexture(listId) : nullptr;
    // The caller gets a copy of the list and may change it without touching the table.
    return frames ? *frames : std::vector<std::shared_ptr<platform::Texture>>{};
}

void PlayPieceSupport::playSound(const std::string& name, double volume) {
    Game* running = Game::instance;
    if (running && running->hooks.playSound)
        running->hooks.playSound(name, volume);
}

Player* PlayPieceSupport::pet() {
    Game* running = Game::instance;
    return running ? running->currentPlayer.get() : nullptr;
}

double PlayPieceSupport::screenX(double worldX) {
    Game* running = Game::instance;
    return worldX + (running ? running->x() : 0.0);
}

} // namespace game
