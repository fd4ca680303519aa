/*
 * Connects a play's hooks to the messages they show. The lambdas do not hold the Game they are
 * installed on: a hook that shows something builds a new message when it fires and looks up the
 * running game, scene or HUD at that moment. Where that layer is missing, the message is simply
 * not added. The two fuel-empty hooks share one weak slot, through which a later tap reaches the
 * warning already on show.
 */
#include "messages/InPlayMessageHooks.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "global/FrameClock.hpp"
#include "messages/FuelEmptyMessage.hpp"
#include "messages/FuelLowMessage.hpp"
#include "messages/GameStartMessage.hpp"
#include "messages/InPlayLayers.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "messages/InstructionsControlsMessage.hpp"
#include "messages/InstructionsFuelMessage.hpp"
#include "messages/InstructionsHudLink.hpp"
#include "messages/InstructionsSwapPetsMessage.hpp"
#include "messages/LastPetMessage.hpp"
#include "messages/OverlayMegaBoostMessage.hpp"
#include "messages/OverlaySmallBoostMessage.hpp"
#include "messages/PetOverlayMessages.hpp"
#include "messages/PlayerExplodingMessage.hpp"
#include "messages/PopupExplodedMessage.hpp"
#include "messages/PopupFuelTanksCooledMessage.hpp"
#include "messages/PopupSpikedMessage.hpp"
#include "messages/ShowInstructionsMessage.hpp"

namespace game {

namespace {

// The link is asked at every call; when it is unset or has no HUD to give, the game scene is used,
// which can itself be null.
std::shared_ptr<platform::DisplayObjectContainer> hudLayer() {
    if (InstructionsHudLink::current) {
        if (auto hud = InstructionsHudLink::current().hud) {
            return hud;
        }
    }
    return gameSceneLayer();
}

void placeFuelWarning(const std::shared_ptr<platform::DisplayObject>& warning) {
    const platform::Rectangle& bounds = getScreenBounds();
    // Half the width across and 28 up from the lower edge: with bounds at 0, 0 of 480 by 320 the
    // point is (240, 292).
    warning->setPosition(bounds.x + bounds.width / 2, bounds.y + bounds.height - 28);
    if (auto hud = hudLayer()) {
        hud->addChild(warning);
    }
}

} // namespace

void installInPlayMessageHooks(Game& game) {
    auto& hooks = game.hooks;
    // The last "Fuel Empty" shown, for the taps on an empty tank.
    auto fuelEmpty = std::make_shared<std::weak_ptr<FuelEmptyMessage>>();

    hooks.showStartMessage = [] {
        auto banner = std::make_shared<GameStartMessage>();
        banner->animateIn();
        if (auto scene = gameSceneLayer()) {
            scene->addChild(banner);
        }
    };
    hooks.showFuelLowMessage = [] { placeFuelWarning(std::make_shared<FuelLowMessage>()); };
    // Both fuel-empty hooks copy the same shared pointer, so the bounce sees the warning stored
    // here, and a newer warning replaces the older one. The slot inside is weak: it keeps no
    // removed warning alive, and once the warning has gone the bounce does nothing.
    hooks.showFuelEmptyMessage = [fuelEmpty] {
        auto warning = std::make_shared<FuelEmptyMessage>();
        *fuelEmpty = warning;
        placeFuelWarning(warning);
    };
    hooks.bounceFuelEmptyMessage = [fuelEmpty] {
        if (auto warning = fuelEmpty->lock()) {
            warning->playBounce();
        }
    };
    // The countdown becomes a child of the game itself, not of the scene or the overlay, so it
    // moves with the game's own coordinates.
    hooks.showExplodingMessage = [](Player&) {
        if (Game::instance) {
            Game::instance->addChild(std::make_shared<PlayerExplodingMessage>());
        }
    };
    hooks.showInstruction = [](GameHooks::Instruction which) {
        const auto scene = gameSceneLayer();
        switch (which) {
        case GameHooks::Instruction::Controls:
            showInstructionsMessage<InstructionsControlsMessage>(scene);
            break;
        case GameHooks::Instruction::Fuel:
            showInstructionsMessage<InstructionsFuelMessage>(scene);
            break;
        case GameHooks::Instruction::SwapPets:
            showInstructionsMessage<InstructionsSwapPetsMessage>(scene);
            break;
        }
        // The pet sets the seen flag as the hook returns; the write comes later and takes it.
        Application::saveAll();
    };
    hooks.showPopup = [](GameHooks::Popup which, double x, double y) {
        std::shared_ptr<GameMessage> word;
        switch (which) {
        case GameHooks::Popup::Spiked:
            word = std::make_shared<PopupSpikedMessage>();
            break;
        case GameHooks::Popup::Exploded:
            word = std::make_shared<PopupExplodedMessage>();
            break;
        case GameHooks::Popup::FuelTanksCooled:
            word = std::make_shared<PopupFuelTanksCooledMessage>();
            break;
        }
        // The word is added to the game's overlay, so x and y have to be in the overlay's
        // coordinates.
        word->setPosition(x, y);
        word->animateIn();
        if (Game::instance && Game::instance->overlay) {
            Game::instance->overlay->addChild(word);
        }
    };
    // The overlay is only made here; adding it to the display is left to the caller. Any type
    // other than "megaBoost" gets the small overlay, so an unknown name still yields one.
    hooks.makeBoostOverlay = [](const std::string& boostType) -> std::shared_ptr<BoostOverlay> {
        if (boostType == "megaBoost") {
            return std::make_shared<OverlayMegaBoostMessage>();
        }
        return std::make_shared<OverlaySmallBoostMessage>();
    };
    hooks.showLastPetMessage = [] {
        auto badge = std::make_shared<LastPetMessage>();
        const platform::Rectangle& bounds = getScreenBounds();
        // Set in by 55 from the right and lower edges: bounds at 0, 0 of 480 by 320 give (425,
        // 265).
        badge->setPosition(bounds.x + bounds.width - 55, bounds.y + bounds.height - 55);
        badge->animateIn(1.5);
        if (auto scene = gameSceneLayer()) {
            scene->addChild(badge);
        }
    };
    hooks.showPetOverlay = [](const std::string& petType) {
        // A pet type for which no panel is made gives null, and then nothing is shown.
        if (auto panel = makePetOverlayMessage(petType)) {
            panel->animateIn();
            if (auto scene = gameSceneLayer()) {
                scene->addChild(panel);
            }
        }
    };
    hooks.showContinueOffer = [] {
        showInstructionsMessage<InstructionsContinueGameMessage>(gameSceneLayer());
    };
}

} // namespace game
