/*
 * Moves a token through the world one fixed step per clock tick, ignoring the elapsed time. It
 * stays hidden until it nears the right edge of the screen, then swings, sparkles and tests for
 * the pet on each step. Taking it counts a paw and switches the later steps to the exit motion; a
 * token that passes the left edge untaken leaves.
 */
#include "engine/PawToken.hpp"

#include "Application.hpp"
#include "data/GameObjectPool.hpp"
#include "engine/Game.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/Player.hpp"
#include "engine/TokenAnimateOutMotion.hpp"
#include "engine/constants/GameTextureIds.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "engine/particles/TokenStarParticle.hpp"
#include "utils/Random.hpp"

namespace game {

PawToken::PawToken() : PickupToken(GameTextureIds::STAR_TOKEN) {
    setVisible(false);
    contentWidth = width() * 2;
    contentHeight = height();
    alignPivot();
}

void PawToken::advanceTime(double) {
    if (!Application::inPlay)
        return;
    Game* running = PlayPieceSupport::game();
    if (!running)
        return;
    // leave() can release the last owner while this method is still running.
    auto keepAlive = shared_from_this();
    Player* pet = PlayPieceSupport::pet();
    if (!visible() && PlayPieceSupport::screenX(x()) < running->screenWidth + contentWidth) {
        const bool petFree = pet && pet->state != PlayerCharacterStates::BOOST && !pet->dead;
        // The help sets its own seen flag once it shows; the token waits under it.
        if (Application::total_coins != 0 && !Application::tut3 && petFree &&
            running->hooks.showPawTokensInstruction) {
            // If the hook sets tut3, this step ends with the token still hidden; a later step,
            // with the flag now set, skips the help and shows it.
            running->hooks.showPawTokensInstruction();
            if (Application::tut3)
                return;
        }
        setVisible(true);
    }
    if (state == State::Taken) {
        stepExit();
        return;
    }
    // Sparkles on counts 0, 3, 6 and so on.
    if (frameCount % 3 == 0)
        sparkle();
    ++frameCount;
    // With ySpd at 3 the token moves 1.5 units a step, and a turn only flips the sign.
    setY(y() + ySpd * 0.5);
    setX(x() + 1);
    if (y() > 400 || y() < 100) {
        ySpd = -ySpd;
        // The step that turns the token round does not test for the pet.
        return;
    }
    if (pet && isTakenBy(*pet, 40)) {
        // Also builds the exit motion, which the next step starts to play.
        setState(State::Taken);
        ++Application::paws;
        if (running->hooks.setPawsText)
            running->hooks.setPawsText(std::to_string(Application::paws));
        running->addWhiteFlash(0.3);
        PlayPieceSupport::playSound("sfx_pawToken", 1.5);
        return;
    }
    if (PlayPieceSupport::screenX(x()) < 0)
        leave();
}

void PawToken::sparkle() {
    // Reached only from advanceTime(), which has already returned if there is no game.
    Game* running = PlayPieceSupport::game();
    if (!running->effectsEnabled || Game::starParticles >= 20 || !running->effects)
        return;
    auto star = GameObjectPool::instance().getTokenStarParticle();
    if (!star)
        return;
    star->init();
    auto& random = Random::instance();
    const double r1 = random.getNumber();
    const double r2 = random.getNumber();
    // Scatters stars above and below the token: with a height of 40, draws of 0.9 and 0.4 give 18
    // - 8, so 10 lower.
    star->setPosition(x(), y() + (r1 * contentHeight / 2 - r2 * contentHeight / 2));
    running->effects->addChild(star);
}

std::shared_ptr<GroupMotion> PawToken::makeExitMotion() {
    return std::make_shared<StarTokenAnimateOutMotion>(shared_from_this());
}

} // namespace game
