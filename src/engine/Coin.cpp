/*
 * Steps a pooled coin from waiting off-screen to being taken and given back. init readies it and
 * joins the game's clock while it may still have no parent; advanceTime then puts it in its layer
 * once it nears the screen. From there the pet takes it by touch or draws it in with its magnet,
 * collect counts it, and a short rise ends in giveBack. Parent events and direct calls both join
 * and leave the clock, so a flag makes the second call do nothing.
 */
#include "engine/Coin.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "data/GameObjectPool.hpp"
#include "engine/Game.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/Player.hpp"
#include "engine/constants/GameTextureListIds.hpp"
#include "engine/particles/CoinParticle.hpp"
#include "platform/display/Event.hpp"

#include <cmath>

namespace game {

namespace {

std::vector<std::shared_ptr<platform::Texture>> coinFrames() {
    Game* running = PlayPieceSupport::game();
    const auto* frames =
        running ? running->texturesList->getTexture(GameTextureListIds::COIN) : nullptr;
    return frames ? *frames : std::vector<std::shared_ptr<platform::Texture>>{};
}

// The pull box of a magnet level; none for level 0 or an unknown level.
bool pullBox(int level, double& halfWidth, double& halfHeight) {
    switch (level) {
    case 1:
        halfWidth = halfHeight = 75;
        return true;
    case 2:
        halfWidth = halfHeight = 125;
        return true;
    case 3:
        halfWidth = 200;
        halfHeight = 300;
        return true;
    default:
        return false;
    }
}

} // namespace

Coin::Coin() : platform::MovieClip(coinFrames(), 30) {
    setTouchable(false);
    setLoop(true);
    alignPivot();
}

void Coin::arm() {
    addedListener_ = subscribe(platform::Event::ADDED, [this](platform::Event& event) {
        if (event.target() == this)
            joinClock();
    });
    removedListener_ = subscribe(platform::Event::REMOVED, [this](platform::Event& event) {
        if (event.target() == this)
            leaveClock();
    });
}

void Coin::joinClock() {
    if (onClock_)
        return;
    onClock_ = true;
    PlayPieceSupport::joinClock(*this);
}

void Coin::leaveClock() {
    if (!onClock_)
        return;
    onClock_ = false;
    PlayPieceSupport::leaveClock(this);
}

void Coin::init() {
    free_ = false;
    if (numFrames() > 0)
        gotoAndPlay(0);
    Game* running = PlayPieceSupport::game();
    player_ = running ? running->currentPlayer : nullptr;
    state = State::Waiting;
    timer = 0;
    inBounds = false;
    setScale(1);
    joinClock();
}

void Coin::advanceTime(double seconds) {
    if (free_)
        return;
    Game* running = PlayPieceSupport::game();
    if (!running)
        return;
    if (!inBounds) {
        // The coin enters one tile before the right edge: with a screen width of 960 and tiles of
        // 100, a coin at x 2000 enters once the world's x falls below -940.
        if (running->x() + x() < running->screenWidth + running->tileSize) {
            inBounds = true;
            if (auto layer = displayContainer.lock())
                layer->addChild(shared_from_this());
        }
        return;
    }
    if (state == State::Taken) {
        ++timer;
        // Fifteen steps lift the coin 22.5 units and shrink it from 1 to 0.975 by 0.9625.
        setY(y() - 1.5);
        setScaleX(scaleX() - 1.0 / 600);
        setScaleY(scaleY() - 1.0 / 400);
        if (timer == TAKEN_FRAMES) {
            giveBack();
            return;
        }
    } else {
        platform::MovieClip::advanceTime(seconds);
        auto pet = player_.lock();
        // A pet swapped out is released; the coin then measures against the one in play.
        if ((!pet || pet->isDisposed()) && running->currentPlayer) {
            player_ = running->currentPlayer;
            pet = running->currentPlayer;
        }
        // A dying pet neither pulls coins in nor takes them.
        if (pet && !pet->isDisposed() && !pet->dead) {
            double dx = pet->x() - x();
            double dy = pet->y() - 50 - y();
            double halfWidth = 0, halfHeight = 0;
            if (pullBox(pet->coinMagnet, halfWidth, halfHeight)) {
                if (std::abs(dx) < halfWidth && std::abs(dy) < halfHeight) {
                    // Each pull closes a sixth of the gap, which is then measured again: against a
                    // still pet, 60 units become 50, 41.7, 34.7, 28.9 and 24.1, so the fifth pull
                    // collects it. The timer counts pulls, and the 30th collects the coin however
                    // far it still is.
                    setPosition(x() + dx / 6, y() + dy / 6);
                    ++timer;
                    dx = pet->x() - x();
                    dy = pet->y() - 50 - y();
                    if ((std::abs(dx) < 25 && std::abs(dy) < 25) || timer == MAGNET_FRAMES)
                        collect();
                }
            } else if (std::abs(dx) < 25 && std::abs(dy) < 25) {
                collect();
            }
        }
    }
    // A coin past the screen's left edge goes back whether it was taken or not.
    if (x() + running->x() < 0)
        giveBack();
}

void Coin::collect() {
    ++Application::coins;
    if (Game* running = PlayPieceSupport::game(); running && running->hooks.setCoinsText)
        running->hooks.setCoinsText(std::to_string(Application::coins));
    GameAudio::playSfxCoin();
    setState(State::Taken);
}

void Coin::setState(State value) {
    state = value;
    if (value != State::Taken)
        return;
    Game* running = PlayPieceSupport::game();
    auto pet = player_.lock();
    for (int i = 0; i < 2 && running; ++i) {
        // Up to two sparkles, fewer when effects are off, 20 are already out or the pool has none.
        if (!running->effectsEnabled || Game::coinParticles >= 20 || !running->effects)
            break;
        auto sparkle = GameObjectPool::instance().getCoinParticle();
        if (!sparkle)
            break;
        sparkle->init();
        sparkle->setPosition(x(), y());
        sparkle->setTarget(pet);
        running->effects->addChild(sparkle);
    }
    if (numFrames() > 10)
        gotoAndStop(10);
    else
        pause();
    // The magnet counted its pulls in the same timer. The rise tests for exactly 15, so starting
    // it from, say, 20 would miss its end.
    timer = 0;
}

void Coin::giveBack() {
    if (free_)
        return;
    // Set before the removal, whose REMOVED event runs leaveClock; the direct call after it covers
    // a coin that never got a parent.
    free_ = true;
    auto keepAlive = shared_from_this();
    removeFromParent();
    leaveClock();
    GameObjectPool::instance().putCoin(std::static_pointer_cast<Coin>(keepAlive));
}

void Coin::dispose() {
    if (isDisposed())
        return;
    leaveClock();
    addedListener_.reset();
    removedListener_.reset();
    platform::MovieClip::dispose();
}

} // namespace game
