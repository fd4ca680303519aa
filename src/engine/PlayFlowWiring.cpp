/*
 * Connects a game to its HUD by filling the game's hooks with small functions. Most of them look
 * up the current HUD when they run and do nothing without one, so a play can go on with no HUD.
 * The static methods below do the larger jobs: resetting the HUD, placing goals, offering the next
 * pet and passing from the tally to the closing screens.
 */
#include "engine/PlayFlowWiring.hpp"

#include "Application.hpp"
#include "engine/BestDistanceBarMessage.hpp"
#include "engine/Cannon.hpp"
#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "engine/NextPetButton.hpp"
#include "engine/PlayFlowHooks.hpp"
#include "engine/PlayTally.hpp"
#include "engine/Player.hpp"
#include "messages/InPlayMessageHooks.hpp"
#include "messages/InstructionsHudLink.hpp"

#include <memory>
#include <string>

namespace game {

namespace {

std::string metresText(double metres) {
    // The cast drops the fraction, so 1234.9 reads "1234m".
    return std::to_string(static_cast<long long>(metres)) + "m";
}

} // namespace

void PlayFlowWiring::installPlay(Game& game) {
    installInPlayMessageHooks(game);
    install(game);
}

void PlayFlowWiring::install(Game& game) {
    // The link is built afresh on each call, so it carries the HUD parts of that moment; with no
    // HUD those parts stay at their defaults.
    InstructionsHudLink::current = [] {
        InstructionsHudLink link;
        if (Hud* hud = Hud::instance) {
            try {
                link.hud = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                    hud->shared_from_this());
            } catch (const std::bad_weak_ptr&) {
                // A HUD not held by a shared pointer lends its parts only.
            }
            link.fuelBar = hud->fuelBar;
            link.petsInfo = hud->petsInfo;
            link.nextPetButton = hud->nextPetButton;
        }
        link.playNextPet = [] {
            // The game is looked up when the call is made, not when the link is built, so a link
            // kept for longer does not hold on to an old game.
            if (Game::instance)
                Game::instance->onPlayNextPet();
        };
        return link;
    };
    auto& hooks = game.hooks;
    // The hooks live in the game, so they reach it by reference for as long as they run.
    Game* self = &game;
    hooks.makeCannon = [] { return std::make_shared<Cannon>(); };
    hooks.resetHud = [self] {
        if (Hud::instance)
            resetHud(*self, *Hud::instance);
    };
    hooks.setUpGoalMarkers = [self] {
        if (Hud::instance)
            setUpGoalMarkers(*self, *Hud::instance);
    };
    hooks.setFuelBarValue = [](double ratio) {
        if (Hud::instance)
            Hud::instance->fuelBar->setValue(ratio);
    };
    hooks.setDistanceText = [](const std::string& text) {
        if (Hud::instance)
            Hud::instance->distanceText->setText(text);
    };
    hooks.updateTravelBar = [self] {
        if (Hud::instance)
            Hud::instance->travelBar->update(*self);
    };
    hooks.refreshPetsInfo = [self] {
        if (Hud::instance)
            Hud::instance->petsInfo->invalidate(self->currentPet);
    };
    hooks.showNextPetOption = [self](const std::string& nextPetType) {
        if (Hud::instance)
            showNextPetOption(*self, *Hud::instance, nextPetType);
    };
    hooks.addBonusGoal = [](double levelTarget) {
        // The world marker does not depend on the HUD, so it is placed before the HUD is checked.
        if (PlayFlowHooks::placeBonusGoalMarker)
            PlayFlowHooks::placeBonusGoalMarker(levelTarget);
        if (Hud::instance)
            addBonusGoal(*Hud::instance, levelTarget);
    };
    hooks.showResults = [self] { showResults(*self); };
}

void PlayFlowWiring::resetHud(const Game& game, Hud& hud) {
    hud.distanceText->setText("0m");
    hud.pawsLabel->setValueText(std::to_string(Application::paws));
    hud.coinsLabel->setValueText(std::to_string(Application::coins));
    hud.petsInfo->invalidate(game.currentPet);
    // Puts the marker straight at the start; update() alone would slide it back a third of the way
    // at a time.
    hud.travelBar->marker->setX(0);
}

// A play shows one kind of goal. With a stage target the best label is hidden and the target label
// is filled in; in a best-distance play it is the other way round, and a world marker is made as
// well.
void PlayFlowWiring::setUpGoalMarkers(Game& game, Hud& hud) {
    auto& bar = *hud.travelBar;
    if (!game.isBestDistanceGame) {
        if (PlayFlowHooks::placeStageGoalMarker)
            PlayFlowHooks::placeStageGoalMarker(game.levelTarget);
        bar.best->setVisible(false);
        bar.target->setValueText(metresText(game.levelTarget));
        bar.target->currentValue = game.levelTarget;
        // Set directly so that the label does not slide in from the left: a target of 500 with a
        // maximum of 1000 starts at 150.
        bar.target->setX(HudTravelBar::positionOf(game.levelTarget, game.levelMax));
        bar.target->setCurrent();
        return;
    }
    auto marker = std::make_shared<BestDistanceBarMessage>();
    marker->info->label->setText(metresText(game.bestDistance));
    // The distance in metres is scaled to world units here, unlike the bar labels, which use
    // positionOf().
    marker->setPosition(game.bestDistance * game.distanceSize, 75);
    marker->displayContainer = game.overlay;
    // Until it joins its layer the marker is held by the HUD, which goes with the play.
    hud.pendingGoalMarker = marker;
    // The HUD holds the marker and the marker holds this callback, so a shared pointer to the HUD
    // would close a ring and keep both alive.
    std::weak_ptr<Hud> weakHud = std::dynamic_pointer_cast<Hud>(hud.shared_from_this());
    marker->onJoinedLayer = [weakHud] {
        if (auto owner = weakHud.lock())
            owner->pendingGoalMarker.reset();
    };
    // The marker must be on the juggler to be stepped.
    if (game.juggler)
        game.juggler->add(marker);
    bar.target->setVisible(false);
    bar.best->setValueText(metresText(game.bestDistance));
    bar.best->currentValue = game.bestDistance;
    bar.best->setX(HudTravelBar::positionOf(game.bestDistance, game.levelMax));
}

void PlayFlowWiring::showNextPetOption(Game& game, Hud& hud, const std::string& nextPetType) {
    const std::string icon = NextPetButton::iconNameOf(nextPetType);
    // A pet word without a picture gets no button.
    if (icon.empty())
        return;
    auto button = std::make_shared<NextPetButton>(icon);
    button->animateIn();
    // Held weakly so that the button does not keep the game alive; a tap after the game has gone
    // does nothing.
    std::weak_ptr<platform::DisplayObject> weakGame = game.shared_from_this();
    button->setOnTapped([weakGame] {
        if (auto self = std::dynamic_pointer_cast<Game>(weakGame.lock()))
            self->onPlayNextPet();
    });
    const auto& bounds = game.screenBounds;
    // Sits 70 units in from the right and bottom edges: bounds of 800 by 500 at the origin give
    // (730, 430).
    button->setPosition(bounds.x + bounds.width - 70, bounds.y + bounds.height - 70);
    // Also lets the instructions link find the button.
    hud.nextPetButton = button;
    hud.addChild(button);
}

void PlayFlowWiring::addBonusGoal(Hud& hud, double levelTarget) {
    auto label = std::make_shared<HudTravelTargetLabel>();
    label->setValueText(metresText(levelTarget));
    label->currentValue = levelTarget;
    // Starts at the right end; later updates ease it to the place its distance has under the
    // current maximum.
    label->setX(HudTravelBar::lineWidth);
    label->setBonus();
    // The new label becomes the bar's current target, while earlier ones stay in the list and keep
    // moving.
    hud.travelBar->addTarget(label);
    hud.travelBar->playBlink();
}

void PlayFlowWiring::showResults(const Game& game) {
    // The tally runs before the session results are read, because they decide which screen comes
    // next.
    PlayTally::tally(game.planet, game.subLevel);
    const auto& results = Application::sessionResults;
    // With goals to award and a hook to show them, the post-game screen waits for the award's done
    // callback; otherwise it opens at once.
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
