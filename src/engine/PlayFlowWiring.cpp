#include "engine/PlayFlowWiring.hpp"

#include "Application.hpp"
#include "engine/BestDistanceBarMessage.hpp"
#include "engine/Cannon.hpp"
#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "engine/NextPetButton.hpp"
#include "engine/PlayFlowHooks.hpp"
#include "engine/Player.hpp"

#include <string>

namespace game {

namespace {

std::string metresText(double metres) {
    return std::to_string(static_cast<long long>(metres)) + "m";
}

} // namespace

void PlayFlowWiring::install(Game& game) {
    auto& hooks = game.hooks;
    hooks.setFuelBarValue = [](double ratio) {
        if (Hud::instance)
            Hud::instance->fuelBar->setValue(ratio);
    };
    hooks.setDistanceText = [](const std::string& text) {
        if (Hud::instance)
            Hud::instance->distanceText->setText(text);
    };
    hooks.updateTravelBar = [&game] {
        if (Hud::instance)
            Hud::instance->travelBar->update(game);
    };
    hooks.showNextPetOption = [&game] {
        if (Hud::instance)
            showNextPetOption(game, *Hud::instance);
    };
    hooks.gameOver = [&game] { game.offerContinueOrResults(); };
}

void PlayFlowWiring::preparePlay(Game& game, Hud& hud) {
    hud.distanceText->setText("0m");
    hud.pawsLabel->setValueText(std::to_string(Application::paws));
    hud.coinsLabel->setValueText(std::to_string(Application::coins));
    hud.petsInfo->invalidate(game.currentPet);
    hud.travelBar->marker->setX(0);

    // The cannon stands between the tiles and the effects.
    auto cannon = std::make_shared<Cannon>();
    cannon->setName("cannon");
    const int effectsIndex = game.effects ? game.getChildIndex(game.effects.get()) : -1;
    if (effectsIndex >= 0)
        game.addChildAt(cannon, effectsIndex);
    else
        game.addChild(cannon);
    game.cameraTarget = {cannon->x(), cannon->y()};

    auto& bar = *hud.travelBar;
    if (!game.isBestDistanceGame) {
        if (PlayFlowHooks::placeStageGoalMarker)
            PlayFlowHooks::placeStageGoalMarker(game.levelTarget);
        bar.best->setVisible(false);
        bar.target->setValueText(metresText(game.levelTarget));
        bar.target->currentValue = game.levelTarget;
        bar.target->setX(HudTravelBar::positionOf(game.levelTarget, game.levelMax));
        bar.target->setCurrent();
    } else {
        auto marker = std::make_shared<BestDistanceBarMessage>();
        marker->info->label->setText(metresText(game.bestDistance));
        marker->setPosition(game.bestDistance * game.distanceSize, 75);
        marker->displayContainer = game.overlay;
        if (game.juggler)
            game.juggler->add(marker);
        game.goalMarker = marker;
        bar.target->setVisible(false);
        bar.best->setValueText(metresText(game.bestDistance));
        bar.best->currentValue = game.bestDistance;
        bar.best->setX(HudTravelBar::positionOf(game.bestDistance, game.levelMax));
    }
}

void PlayFlowWiring::showNextPetOption(Game& game, Hud& hud) {
    const std::string icon = NextPetButton::iconNameOf(game.nextPetType());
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
    button->setPosition(bounds.x + bounds.width - 70, bounds.y + bounds.height - 70);
    hud.nextPetButton = button;
    hud.addChild(button);
}

} // namespace game
