/*
 * Fills the callback slots of GamePieces with lambdas that capture nothing and look up the HUD or
 * the game overlay each time they fire, so they need no rewiring when those objects are replaced.
 */
#include "scenes/PlayPiecesHud.hpp"

#include "engine/Game.hpp"
#include "engine/GamePieces.hpp"
#include "engine/Hud.hpp"
#include "messages/InPlayLayers.hpp"
#include "messages/InstructionsPawTokensMessage.hpp"
#include "messages/InstructionsStageGoalPassedMessage.hpp"
#include "messages/PopupNearMissMessage.hpp"

#include <memory>

namespace game {

void connectPlayPiecesToHud() {
    auto& hooks = GamePieces::hooks;
    hooks.setCoinsText = [](const std::string& text) {
        if (Hud::instance && Hud::instance->coinsLabel) {
            Hud::instance->coinsLabel->setValueText(text);
        }
    };
    hooks.setPawsText = [](const std::string& text) {
        if (Hud::instance && Hud::instance->pawsLabel) {
            Hud::instance->pawsLabel->setValueText(text);
        }
    };
    hooks.setTravelTargetPassed = [] {
        // A HUD may have a travel bar without a target, so each link is tested and the notice is
        // dropped if one is missing.
        if (Hud::instance && Hud::instance->travelBar && Hud::instance->travelBar->target) {
            Hud::instance->travelBar->target->setPassed();
        }
    };
    hooks.showPawTokensInstruction = [] {
        InstructionsPawTokensMessage::showInPlayOnce(gameSceneLayer());
    };
    hooks.showStageGoalPassedInstruction = [] {
        InstructionsStageGoalPassedMessage::showOnce(gameSceneLayer());
    };
    hooks.showNearMiss = [](double x, double y) {
        if (!Game::instance || !Game::instance->overlay) {
            return;
        }
        auto word = std::make_shared<PopupNearMissMessage>();
        // The word becomes a child of the overlay, so x and y are read in the overlay's
        // coordinates.
        word->setPosition(x, y);
        word->animateIn();
        Game::instance->overlay->addChild(word);
    };
}

} // namespace game
