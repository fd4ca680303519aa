/*
 * Carries a play's state to its HUD: the game calls a hook, the hook locks its weak pointer to the
 * HUD, and the value is written to the part that shows it. Once the HUD is gone those writes are
 * skipped, while world markers are still placed. The longer steps are static methods that take the
 * game and HUD by reference, so they rely on the hook having locked the HUD first.
 */
#include "wiring/PlayHudWiring.hpp"

#include "Application.hpp"
#include "engine/BestDistanceBarMessage.hpp"
#include "engine/Cannon.hpp"
#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "engine/NextPetButton.hpp"

#include <memory>
#include <string>

namespace game {

namespace {

// The cast drops the fraction and does not round, so 1234.9 reads "1234m".
std::string metresText(double metres) {
    return std::to_string(static_cast<long long>(metres)) + "m";
}

} // namespace

InstructionsHudLink PlayHudWiring::linkOf(Game& game, const std::shared_ptr<Hud>& hud) {
    InstructionsHudLink link;
    // Without a HUD the parts stay empty, but the next-pet handler below is still set.
    if (hud) {
        link.hud = hud;
        link.fuelBar = hud->fuelBar;
        link.petsInfo = hud->petsInfo;
        link.nextPetButton = hud->nextPetButton;
    }
    // The link is handed out to messages and may outlast the game, so it holds the game weakly,
    // unlike the hooks. The game must already be owned by a shared pointer when this runs.
    std::weak_ptr<platform::DisplayObject> weakGame = game.shared_from_this();
    link.playNextPet = [weakGame] {
        if (auto running = std::dynamic_pointer_cast<Game>(weakGame.lock()))
            running->onPlayNextPet();
    };
    return link;
}

void PlayHudWiring::wire(Game& game, const std::shared_ptr<Hud>& owner,
                         PlayPiecesWiring::GoalMarkers markers) {
    auto& hooks = game.hooks;
    // The hooks live in the game, so they reach it by reference for as long as they run;
    // the HUD goes with the scene, so they hold it weakly.
    Game* self = &game;
    std::weak_ptr<Hud> weakHud = owner;
    hooks.makeCannon = [] { return std::make_shared<Cannon>(); };
    hooks.resetHud = [self, weakHud] {
        if (auto hud = weakHud.lock())
            resetHud(*self, *hud);
    };
    // The stage marker stands in the world and does not need the HUD, so it is placed even when
    // the HUD is gone. A best-distance game has no stage target and so no such marker.
    hooks.setUpGoalMarkers = [self, weakHud, placeStage = markers.placeStageMarker] {
        if (!self->isBestDistanceGame)
            placeStage();
        if (auto hud = weakHud.lock())
            setUpGoalMarkers(*self, *hud);
    };
    hooks.setFuelBarValue = [weakHud](double ratio) {
        if (auto hud = weakHud.lock())
            hud->fuelBar->setValue(ratio);
    };
    hooks.setDistanceText = [weakHud](const std::string& text) {
        if (auto hud = weakHud.lock())
            hud->distanceText->setText(text);
    };
    hooks.updateTravelBar = [self, weakHud] {
        if (auto hud = weakHud.lock())
            hud->travelBar->update(*self);
    };
    hooks.refreshPetsInfo = [self, weakHud] {
        if (auto hud = weakHud.lock())
            hud->petsInfo->invalidate(self->currentPet);
    };
    hooks.showNextPetOption = [self, weakHud](const std::string& nextPetType) {
        if (auto hud = weakHud.lock())
            showNextPetOption(*self, *hud, nextPetType);
    };
    // The world marker comes first and does not depend on the HUD; only the label on the travel
    // bar does.
    hooks.addBonusGoal = [weakHud, placeBonus = markers.placeBonusMarker](double levelTarget) {
        placeBonus(levelTarget);
        if (auto hud = weakHud.lock())
            addBonusGoal(*hud, levelTarget);
    };
    hooks.setCoinsText = [weakHud](const std::string& text) {
        if (auto hud = weakHud.lock(); hud && hud->coinsLabel)
            hud->coinsLabel->setValueText(text);
    };
    hooks.setPawsText = [weakHud](const std::string& text) {
        if (auto hud = weakHud.lock(); hud && hud->pawsLabel)
            hud->pawsLabel->setValueText(text);
    };
    hooks.setTravelTargetPassed = [weakHud] {
        if (auto hud = weakHud.lock(); hud && hud->travelBar && hud->travelBar->target)
            hud->travelBar->target->setPassed();
    };
}

// The distance starts at zero, but paws and coins start from the application's counts, so what the
// player already has shows from the beginning.
void PlayHudWiring::resetHud(const Game& game, Hud& hud) {
    hud.distanceText->setText("0m");
    hud.pawsLabel->setValueText(std::to_string(Application::paws));
    hud.coinsLabel->setValueText(std::to_string(Application::coins));
    hud.petsInfo->invalidate(game.currentPet);
    hud.travelBar->marker->setX(0);
}

// The two kinds of play use the bar in opposite ways. A stage play hides the best-distance label
// and shows the target; a best-distance play hides the target, shows the best, and also puts a
// marker in the world.
void PlayHudWiring::setUpGoalMarkers(Game& game, Hud& hud) {
    auto& bar = *hud.travelBar;
    if (!game.isBestDistanceGame) {
        bar.best->setVisible(false);
        bar.target->setValueText(metresText(game.levelTarget));
        bar.target->currentValue = game.levelTarget;
        bar.target->setX(HudTravelBar::positionOf(game.levelTarget, game.levelMax));
        bar.target->setCurrent();
        return;
    }
    auto marker = std::make_shared<BestDistanceBarMessage>();
    marker->info->label->setText(metresText(game.bestDistance));
    // Metres become world units through distanceSize: a best of 500 with a distanceSize of 10
    // would stand at x 5000.
    marker->setPosition(game.bestDistance * game.distanceSize, 75);
    // This only names the layer the marker is to join; it is not added to it here, which is why it
    // needs a holder until then.
    marker->displayContainer = game.overlay;
    // Until it joins its layer the marker is held by the HUD, which goes with the play.
    hud.pendingGoalMarker = marker;
    // The HUD holds the marker and the marker holds this callback, so a strong pointer to the HUD
    // would close a ring that keeps both alive.
    std::weak_ptr<Hud> weakHud = std::dynamic_pointer_cast<Hud>(hud.shared_from_this());
    marker->onJoinedLayer = [weakHud] {
        if (auto owner = weakHud.lock())
            owner->pendingGoalMarker.reset();
    };
    // Added last, when the position, the layer and the callback are set, so the marker is complete
    // by its first tick.
    if (game.juggler)
        game.juggler->add(marker);
    bar.target->setVisible(false);
    bar.best->setValueText(metresText(game.bestDistance));
    bar.best->currentValue = game.bestDistance;
    bar.best->setX(HudTravelBar::positionOf(game.bestDistance, game.levelMax));
}

void PlayHudWiring::showNextPetOption(Game& game, Hud& hud, const std::string& nextPetType) {
    const std::string icon = NextPetButton::iconNameOf(nextPetType);
    // A pet type without an icon gets no button, and any earlier button stays as it was.
    if (icon.empty())
        return;
    auto button = std::make_shared<NextPetButton>(icon);
    button->animateIn();
    std::weak_ptr<platform::DisplayObject> weakGame = game.shared_from_this();
    button->setOnTapped([weakGame] {
        if (auto self = std::dynamic_pointer_cast<Game>(weakGame.lock()))
            self->onPlayNextPet();
    });
    const auto& bounds = game.screenBounds;
    // Sits 70 in from the right and bottom edges: bounds of 640 by 400 at the origin give (570,
    // 330).
    button->setPosition(bounds.x + bounds.width - 70, bounds.y + bounds.height - 70);
    // Kept here as well as in the child list, since linkOf reads this field to pass the button to
    // the helps.
    hud.nextPetButton = button;
    hud.addChild(button);
}

void PlayHudWiring::addBonusGoal(Hud& hud, double levelTarget) {
    auto label = std::make_shared<HudTravelTargetLabel>();
    label->setValueText(metresText(levelTarget));
    // The label's text has lost the fraction; this keeps the exact distance.
    label->currentValue = levelTarget;
    // A bonus goal stands at the end of the line whatever its distance, unlike the stage target,
    // which is placed by its share of the level.
    label->setX(HudTravelBar::lineWidth);
    label->setBonus();
    hud.travelBar->addTarget(label);
    hud.travelBar->playBlink();
}

} // namespace game
