/*
 * Ties a particle's place on the clock to its having a parent. Once armed, it hears the added and
 * removed events, which join or leave the clock and call the subclass hooks. end takes the
 * particle out of its layer first and hands it to the pool after that.
 */
#include "engine/particles/PlayParticle.hpp"

#include "engine/Game.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "platform/display/Event.hpp"

namespace game {

PlayParticle::PlayParticle(std::shared_ptr<platform::Texture> texture)
    : platform::Image(std::move(texture)) {
    setTouchable(false);
}

PlayParticle::~PlayParticle() {
    PlayPieceSupport::leaveClock(this);
}

void PlayParticle::listen() {
    if (listening_)
        return;
    listening_ = true;
    // The game's layers are joined by parent rather than by stage, so a play that is not
    // on screen (a test, a frozen scene) steps the same way.
    addedListener_ = subscribe(platform::Event::ADDED, [this](platform::Event& event) {
        // The flag keeps onAdded to one call per stay, even when ADDED comes twice.
        if (event.target() != this || onClock_)
            return;
        onClock_ = true;
        PlayPieceSupport::joinClock(*this);
        onAdded();
    });
    removedListener_ = subscribe(platform::Event::REMOVED, [this](platform::Event& event) {
        if (event.target() != this || !onClock_)
            return;
        onClock_ = false;
        PlayPieceSupport::leaveClock(this);
        onRemoved();
    });
}

void PlayParticle::end() {
    if (free_)
        return;
    free_ = true;
    // The layer may own the last other reference, so without this the particle could be destroyed
    // before giveBack runs.
    auto keepAlive = shared_from_this();
    removeFromParent();
    giveBack();
}

void PlayParticle::dispose() {
    if (isDisposed())
        return;
    // Done by hand because the listeners are dropped below and a later REMOVED would go unheard.
    if (onClock_) {
        onClock_ = false;
        PlayPieceSupport::leaveClock(this);
        onRemoved();
    }
    if (listening_) {
        addedListener_.reset();
        removedListener_.reset();
        listening_ = false;
    }
    platform::Image::dispose();
}

bool PlayParticle::isOffLeft(double worldX, double margin) {
    return PlayPieceSupport::screenX(worldX) < -margin;
}

bool PlayParticle::isBelowWorld(double y) {
    Game* running = PlayPieceSupport::game();
    return y > (running ? running->boundsHeight : 540.0);
}

} // namespace game
