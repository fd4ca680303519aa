// The roster of the player's pets during a play, the distance goals after the target,
// and the end of a play.
#include "Application.hpp"
#include "engine/BoostOverlay.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"

#include <algorithm>

namespace game {

bool Game::createPlayer(double px, double py) {
    if (isLastPet()) {
        gameOver();
        return false;
    }
    if (hooks.refreshPetsInfo)
        hooks.refreshPetsInfo();
    ++currentPet;
    const std::string petType = currentPetType();
    auto pet = makePlayerOfType(petType);
    if (!pet) {
        // A word without a kind cannot fly; the play ends as if the roster were spent.
        gameOver();
        return false;
    }
    bonusCoolDown = 1200;
    pet->setName("player");
    pet->setPosition(px, py);
    const int* level = Application::petMembers(petType).rocketFuel;
    const int* tank = Application::fuelTank(level ? *level : 0);
    pet->totalFuel = tank ? *tank : 200;
    pet->fuel = pet->totalFuel;
    if (hooks.setFuelBarValue)
        hooks.setFuelBarValue(1);
    currentPlayer = pet;
    hasPlayer_ = true;
    setPlayerAtDepth();
    followCharacter = true;
    return true;
}

void Game::swapPlayer(const std::shared_ptr<Player>& replaced) {
    double px = 0;
    std::vector<std::shared_ptr<BoostOverlay>> overlays;
    if (replaced) {
        replaced->dead = true;
        px = replaced->x();
        overlays = replaced->releaseOverlays();
        replaced->removeFromParent();
        replaced->dispose();
    }
    ++Application::petsUsed;
    if (!createPlayer(px, 0)) {
        for (auto& leaving : overlays)
            leaving->removeFromParent(true);
        return;
    }
    // The old boost's overlay plays its exit once the new pet is at its depth.
    currentPlayer->takeOverOverlays(std::move(overlays));
    currentPlayer->giveBoost("smallBoost", 45, false);
    const std::string petType = currentPetType();
    if (petType != "cat" && hooks.showPetOverlay)
        hooks.showPetOverlay(petType);
    playSound("sfx_unlockPet", 0.6);
    playSound("sfx_crowd", 1.8);
}

void Game::showNextPetOption() {
    if (hooks.showNextPetOption)
        hooks.showNextPetOption(nextPetType());
}

void Game::onPlayNextPet() {
    // Asked twice before a frame (two taps, a tap and the hint), the last pet would be
    // thrown away and the play ended: with no pet left to bring, nothing happens.
    if (!currentPlayer || currentPlayer->dead || isLastPet())
        return;
    addWhiteFlash(0.8);
    playSound("sfx_chkchk", 1);
    swapPlayer(currentPlayer);
    if (isLastPet())
        showLastPetMessage();
}

void Game::showLastPetMessage() {
    if (hooks.showLastPetMessage)
        hooks.showLastPetMessage();
}

void Game::addExtendedGoal() {
    levelTarget += Application::getBonusDistance(planet) * bonusReachCount;
    levelMax = levelTarget;
    ++bonusReachCount;
    if (hooks.addBonusGoal)
        hooks.addBonusGoal(levelTarget);
    playSound("sfx_fuelToken", 1);
}

bool Game::canContinue() const {
    const bool opened = Application::getHasUnlockedNextWorld() ||
                        (planet == 1 && Application::getUnlockedSubLevel(1) >= 3);
    return opened && Application::goalsReachedPets.empty();
}

void Game::gameOver() {
    Application::isGameActive = false;
    if (hooks.playMusic)
        hooks.playMusic("menuMusic");
    if (canContinue()) {
        pause();
        if (hooks.showContinueOffer)
            hooks.showContinueOffer();
    } else {
        showResults();
    }
}

void Game::showResults() {
    stop();
    if (hooks.showResults)
        hooks.showResults();
}

void Game::respawnPlayer() {
    resume();
    Application::isGameActive = true;
    if (hooks.playMusic)
        hooks.playMusic("music" + std::to_string(Application::jukeBox));
    auto bringBack = [this] {
        respawnTimer_ = 0;
        currentPet = std::max(0, currentPet - 1);
        addWhiteFlash(0.8);
        playSound("sfx_chkchk", 1);
        playSound("sfx_fuelToken", 1);
        swapPlayer(currentPlayer);
    };
    if (!timers) {
        bringBack();
        return;
    }
    if (respawnTimer_)
        timers->cancelTimer(respawnTimer_);
    respawnTimer_ = timers->startTimer(RESPAWN_DELAY_MS, bringBack);
}

} // namespace game
