#include "Application.hpp"
#include "GameAudio.hpp"
#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "engine/HudTravelTargetLabel.hpp"
#include "engine/PlayFlowHooks.hpp"
#include "engine/PlayTally.hpp"
#include "engine/Player.hpp"
#include "global/FrameClock.hpp"

#include <string>

namespace game {

namespace {

std::string metresText(double metres) {
    return std::to_string(static_cast<long long>(metres)) + "m";
}

} // namespace

void Game::swapPlayer(const std::shared_ptr<Player>& pet) {
    double oldX = 0;
    if (pet) {
        pet->dead = true;
        oldX = pet->x();
        ++Application::petsUsed;
        pet->removeFromParent();
        pet->dispose();
    }
    if (Hud::instance && Hud::instance->petsInfo)
        Hud::instance->petsInfo->invalidate(currentPet);
    if (!createPlayer(oldX, 0))
        return;
    if (currentPlayer)
        currentPlayer->giveBoost("smallBoost", 45, false);
    if (PlayFlowHooks::showPetOverlay && currentPetType() != "cat")
        PlayFlowHooks::showPetOverlay(currentPetType());
    playSound("sfx_unlockPet", 0.6);
    playSound("sfx_crowd", 1.8);
}

void Game::onPlayNextPet() {
    addWhiteFlash(0.8);
    playSound("sfx_chkchk", 1);
    swapPlayer(currentPlayer);
    if (isLastPet())
        showLastPetMessage();
}

void Game::showLastPetMessage() {
    if (PlayFlowHooks::showLastPetMessage)
        PlayFlowHooks::showLastPetMessage(screenBounds.x + screenBounds.width - 55,
                                          screenBounds.y + screenBounds.height - 55, 1.5);
}

bool Game::getIsContinueAvailable(int planet) {
    const bool opened = Application::getHasUnlockedNextWorld() ||
                        (planet == 1 && Application::getUnlockedSubLevel(1) >= 3);
    return opened && Application::goalsReachedPets.empty();
}

void Game::offerContinueOrResults() {
    Application::isGameActive = false;
    GameAudio::stopMusic();
    GameAudio::playMusic("menuMusic");
    if (!getIsContinueAvailable(planet) || !PlayFlowHooks::showContinueOffer) {
        showResults();
        return;
    }
    pause();
    PlayFlowHooks::showContinueOffer();
}

void Game::respawnPlayer() {
    resume();
    Application::isGameActive = true;
    GameAudio::playMusic("music" + std::to_string(Application::jukeBox));
    auto* timers = Application::environment().timers;
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    auto respawn = [weak] {
        auto self = std::dynamic_pointer_cast<Game>(weak.lock());
        // A play that was stopped, left or replaced meanwhile takes no pet back.
        if (!self || Game::instance != self.get() || !self->parent() || !Application::isGameActive)
            return;
        --self->currentPet;
        self->addWhiteFlash(0.8);
        self->playSound("sfx_chkchk", 1);
        self->playSound("sfx_fuelToken", 1);
        self->swapPlayer(self->currentPlayer);
    };
    if (timers)
        timers->startTimer(1000, respawn);
    else
        respawn();
}

void Game::addExtendedGoal() {
    const int bonus = Application::getBonusDistance(planet);
    levelTarget += static_cast<double>(bonus) * bonusReachCount;
    levelMax = levelTarget;
    ++bonusReachCount;
    if (PlayFlowHooks::placeBonusGoalMarker)
        PlayFlowHooks::placeBonusGoalMarker(levelTarget);
    if (auto* hud = Hud::instance; hud && hud->travelBar) {
        auto label = std::make_shared<HudTravelTargetLabel>();
        label->setValueText(metresText(levelTarget));
        label->currentValue = levelTarget;
        label->setX(HudTravelBar::lineWidth);
        label->setBonus();
        hud->travelBar->addTarget(label);
        hud->travelBar->playBlink();
    }
    playSound("sfx_fuelToken", 1);
}

void Game::showResults() {
    stop();
    PlayTally::tally(planet, subLevel);
    const auto& results = Application::sessionResults;
    if (results && !results->distanceGoals.empty() && PlayFlowHooks::showAwardMessage) {
        PlayFlowHooks::showAwardMessage([] {
            if (PlayFlowHooks::showPostGameScreen)
                PlayFlowHooks::showPostGameScreen();
        });
        return;
    }
    if (PlayFlowHooks::showPostGameScreen)
        PlayFlowHooks::showPostGameScreen();
}

} // namespace game
