/*
 * Carries one rocket through a one-way run of states on the game's clock. start() shows the mark,
 * advanceTime() counts down the tracking and warning steps, and fly() then moves the missile,
 * tests it against the pet and ends in removeRocket(). Until flight the rocket's position is in
 * screen units; enterFlight() makes it a child of the running game, and from then on its position
 * is in world units.
 */
#include "engine/Rocket.hpp"

#include "Application.hpp"
#include "data/GameObjectPool.hpp"
#include "engine/Game.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/Player.hpp"
#include "engine/RocketWarningMessage.hpp"
#include "engine/constants/GameTextureIds.hpp"
#include "engine/constants/GameTextureListIds.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "engine/particles/SmokeParticle.hpp"

#include <cmath>

namespace game {

namespace {

// Gives an empty list when no game runs or the table has nothing under this id.
std::vector<std::shared_ptr<platform::Texture>> missileFrames(int listId) {
    Game* running = PlayPieceSupport::game();
    const auto* frames = running ? running->texturesList->getTexture(listId) : nullptr;
    return frames ? *frames : std::vector<std::shared_ptr<platform::Texture>>{};
}

// A null pet counts as gone, so after a false result the pointer can be dereferenced.
bool petGone(const Player* pet) {
    return !pet || pet->dead || pet->state == PlayerCharacterStates::BOOST;
}

} // namespace

Rocket::Rocket()
    : Rocket(Kind{GameTextureListIds::ROCKET, GameTextureIds::ROCKET_WARNING_CLOSE, 0xFF0000, 7.5,
                  5}) {}

Rocket::Rocket(const Kind& kind) : kind_(kind) {
    setTouchable(false);
    missle = std::make_shared<platform::MovieClip>(missileFrames(kind.missileFrames), 30);
    missle->setLoop(true);
    // The pivot is at the left end, half way down, so x() is the missile's left edge and fly()
    // adds half the width to find its centre.
    missle->alignPivot(0, 0.5);
    message = std::make_shared<RocketWarningMessage>(kind.warningTexture, kind.warningColor);
}

void Rocket::start() {
    // The rocket steps before its mark: it joins the clock first.
    PlayPieceSupport::joinClock(*this);
    // arm() has to come before addChild(), whose added event puts the mark on the clock. The scale
    // has to be set before animateIn(), which takes it as the size to grow to.
    message->arm();
    message->setScale(0.7);
    message->animateIn();
    addChild(message);
}

// A repeat of the current state is ignored, so the effects of entering a state run once.
void Rocket::setState(int value) {
    if (value == state)
        return;
    state = value;
    if (value == WARNING && message && !message->isWarningPlaying)
        message->setPlayWarning();
    if (value == FLIGHT)
        enterFlight();
}

void Rocket::enterFlight() {
    Game* running = PlayPieceSupport::game();
    if (message) {
        message->removeFromParent(true);
        message.reset();
    }
    addChild(missle);
    contentWidth = missle->width();
    if (!running)
        return;
    // Leaving the old parent may release the last other owner, so this pointer holds the rocket
    // until the game has it.
    auto keepAlive = shared_from_this();
    const double screenY = y();
    removeFromParent();
    running->addChild(keepAlive);
    // Taking off the game's offset keeps the rocket at its place on screen: screen y 200 with the
    // game at -50 gives 250. In x it lands 10 units inside the right edge.
    setY(screenY - running->y());
    setX(-running->x() + running->screenBounds.x + running->screenBounds.width - 10);
}

void Rocket::advanceTime(double seconds) {
    // Outside play the counters and the position stand still and resume where they were.
    if (!Application::inPlay || isDisposed())
        return;
    Game* running = PlayPieceSupport::game();
    if (!running)
        return;
    auto keepAlive = shared_from_this();
    Player* pet = PlayPieceSupport::pet();
    switch (state) {
    case TRACKING:
        if (--countDown < 1) {
            PlayPieceSupport::playSound("sfx_rocketWarning", 0.6);
            setState(WARNING);
            return;
        }
        // Each step closes 1/25 of the gap to a point 25 less than the pet's screen y, so a gap of
        // 100 shrinks to 96.
        if (pet)
            setY(y() + (pet->y() + running->y() - 25 - y()) / 25);
        if (petGone(pet))
            removeRocket();
        return;
    case WARNING:
        if (petGone(pet)) {
            removeRocket();
            return;
        }
        // The thirtieth step switches to flight; the missile first moves on the step after.
        if (++passedFrames == WARNING_FRAMES) {
            PlayPieceSupport::playSound("sfx_rocket", 0.8);
            setState(FLIGHT);
        }
        return;
    default:
        fly(seconds);
    }
}

// Needs a running game, which advanceTime() has checked before calling.
void Rocket::fly(double seconds) {
    Game* running = PlayPieceSupport::game();
    Player* pet = PlayPieceSupport::pet();
    offsetPosition += 0.1;
    missle->advanceTime(seconds);
    // Only the missile bobs, by up to 5 units inside the rocket; the hit test uses the rocket's
    // own y and is not affected.
    missle->setY(std::cos(offsetPosition) * 5);
    if (++frameCount % kind_.puffEvery == 0 && running->effects) {
        if (auto puff = GameObjectPool::instance().getSmokeParticle()) {
            puff->init();
            puff->setScale(0.7);
            puff->setAlpha(1);
            puff->setPosition(x() + 40, y());
            puff->dir = -1;
            running->effects->addChild(puff);
        }
    }
    setX(x() - kind_.speed);
    // This test must stay ahead of the code below, which uses the pet without a null check.
    if (x() + running->x() < -contentWidth || petGone(pet)) {
        removeRocket();
        return;
    }
    const double dx = pet->x() - (x() + contentWidth / 2);
    const double dy = pet->y() - 25 - y();
    // With a width of 80 and x 460 the centre is 500, so a pet at x 510 is hit if its y less 25 is
    // within 25 of the rocket's.
    if (std::abs(dx) < 15 && std::abs(dy) < 25) {
        pet->dead = true;
        if (running->hooks.showPopup)
            running->hooks.showPopup(GameHooks::Popup::RocketExploded, pet->x() + 150, y());
        removeRocket();
        return;
    }
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    // The near-miss band lies just outside the hit box: offsets of 30 across and 40 down count.
    // closeShave stops later steps in the band from counting again.
    if (!closeShave && pet->x() - x() > 30 && ax > 15 && ax < 50 && ay > 25 && ay < 60) {
        if (running->hooks.showNearMiss)
            running->hooks.showNearMiss(pet->x() + 150, y());
        PlayPieceSupport::playSound("sfx_moneyDisplay", 1);
        ++Application::nearMiss;
        closeShave = true;
    }
}

void Rocket::removeRocket() {
    auto keepAlive = shared_from_this();
    removeFromParent(true);
    dispose();
}

void Rocket::dispose() {
    if (isDisposed())
        return;
    PlayPieceSupport::leaveClock(this);
    if (message) {
        message->dispose();
        message.reset();
    }
    // Before flight the missile is not a child of the rocket, so it is disposed here by hand.
    if (missle)
        missle->dispose();
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
