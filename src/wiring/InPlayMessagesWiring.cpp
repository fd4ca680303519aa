/*
 * Fills a game's message hooks with lambdas that build a message, place it and start its
 * animation. Most messages go on the game scene's layer, the word pop-ups on the game's own
 * overlay, and the fuel warnings on the HUD when there is one. Several lambdas keep a bare pointer
 * to the game that stores them, so they are good only while it lives. The HUD link is asked for at
 * each use and not kept, so a message gets the HUD's parts as they are at that moment.
 */
#include "wiring/InPlayMessagesWiring.hpp"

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
#include "messages/InstructionsPawTokensMessage.hpp"
#include "messages/InstructionsStageGoalPassedMessage.hpp"
#include "messages/InstructionsSwapPetsMessage.hpp"
#include "messages/LastPetMessage.hpp"
#include "messages/OverlayMegaBoostMessage.hpp"
#include "messages/OverlaySmallBoostMessage.hpp"
#include "messages/PetOverlayMessages.hpp"
#include "messages/PlayerExplodingMessage.hpp"
#include "messages/PopupExplodedMessage.hpp"
#include "messages/PopupFuelTanksCooledMessage.hpp"
#include "messages/PopupNearMissMessage.hpp"
#include "messages/PopupSpikedMessage.hpp"

namespace game {

namespace {

// Centres the warning across the screen, 28 above its bottom edge: bounds of 640 by 400 at the
// origin give (320, 372). The position is the same for the HUD and for the scene layer. With
// neither, the warning is not shown and goes when the caller lets go of it.
void placeFuelWarning(const std::shared_ptr<platform::DisplayObjectContainer>& hud,
                      const std::shared_ptr<platform::DisplayObject>& warning) {
    const platform::Rectangle& bounds = getScreenBounds();
    warning->setPosition(bounds.x + bounds.width / 2, bounds.y + bounds.height - 28);
    if (auto layer = hud ? hud : gameSceneLayer()) {
        layer->addChild(warning);
    }
}

// A rocket's explosion shares its word with the plain one; the two kinds differ only in the depth
// that showPopup gives them.
std::shared_ptr<GameMessage> makePopup(GameHooks::Popup which) {
    switch (which) {
    case GameHooks::Popup::Spiked:
        return std::make_shared<PopupSpikedMessage>();
    case GameHooks::Popup::Exploded:
    case GameHooks::Popup::RocketExploded:
        return std::make_shared<PopupExplodedMessage>();
    case GameHooks::Popup::FuelTanksCooled:
        return std::make_shared<PopupFuelTanksCooledMessage>();
    }
    // showPopup counts on getting a word for each kind, so a new kind needs its own case above.
    return nullptr;
}

} // namespace

// Each hook is assigned, so wiring the same game again replaces its message hooks. The holder for
// the last empty-tank warning is new at each call, so two games never bounce each other's warning.
void InPlayMessagesWiring::wire(Game& game, std::function<InstructionsHudLink()> hudLink,
                                std::function<MenuOverlay()> makeRewardsScreen) {
    auto& hooks = game.hooks;
    Game* self = &game;
    // The last "Fuel Empty" shown, for the taps on an empty tank.
    auto fuelEmpty = std::make_shared<std::weak_ptr<FuelEmptyMessage>>();

    hooks.showStartMessage = [] {
        auto banner = std::make_shared<GameStartMessage>();
        banner->animateIn();
        if (auto scene = gameSceneLayer()) {
            scene->addChild(banner);
        }
    };
    hooks.showFuelLowMessage = [hudLink] {
        placeFuelWarning(hudLink().hud, std::make_shared<FuelLowMessage>());
    };
    // The holder is overwritten at each showing, so a bounce goes to the newest warning. It is
    // weak, so it does not keep a warning alive after its layer has let go of it.
    hooks.showFuelEmptyMessage = [hudLink, fuelEmpty] {
        auto warning = std::make_shared<FuelEmptyMessage>();
        *fuelEmpty = warning;
        placeFuelWarning(hudLink().hud, warning);
    };
    hooks.bounceFuelEmptyMessage = [fuelEmpty] {
        // Nothing happens before the first warning is shown or after it is gone.
        if (auto warning = fuelEmpty->lock()) {
            warning->playBounce();
        }
    };
    hooks.showExplodingMessage = [self](Player&) {
        self->addChild(std::make_shared<PlayerExplodingMessage>());
    };
    // The fuel and swap-pets helps take a HUD link made at this moment, so they get the next-pet
    // button that is there now. The controls help needs no link.
    hooks.showInstruction = [hudLink](GameHooks::Instruction which) {
        const auto scene = gameSceneLayer();
        std::shared_ptr<InstructionsMessageContainer> help;
        switch (which) {
        case GameHooks::Instruction::Controls:
            help = std::make_shared<InstructionsControlsMessage>();
            break;
        case GameHooks::Instruction::Fuel:
            help = std::make_shared<InstructionsFuelMessage>(hudLink());
            break;
        case GameHooks::Instruction::SwapPets:
            help = std::make_shared<InstructionsSwapPetsMessage>(hudLink());
            break;
        }
        // Without a scene the help is not shown, but the save below is still asked for.
        if (scene) {
            scene->addChild(help);
        }
        help->animateIn();
        // The pet sets the seen flag as the hook returns; the write comes later and takes it.
        Application::saveAll();
    };
    hooks.showPawTokensInstruction = [] {
        InstructionsPawTokensMessage::showInPlayOnce(gameSceneLayer());
    };
    hooks.showStageGoalPassedInstruction = [] {
        InstructionsStageGoalPassedMessage::showOnce(gameSceneLayer());
    };
    // The position is in the coordinates of the game's overlay, since the word becomes its child.
    // Without an overlay the word is dropped on return.
    hooks.showPopup = [self](GameHooks::Popup which, double x, double y) {
        auto word = makePopup(which);
        word->setPosition(x, y);
        word->animateIn();
        if (!self->overlay) {
            return;
        }
        // A rocket's hit lies under the other words of the overlay layer.
        if (which == GameHooks::Popup::RocketExploded) {
            // Index 0 is the bottom of the child list, so the children already there are drawn
            // over this word.
            self->overlay->addChildAt(word, 0);
        } else {
            self->overlay->addChild(word);
        }
    };
    hooks.showNearMiss = [self](double x, double y) {
        if (!self->overlay) {
            return;
        }
        auto word = std::make_shared<PopupNearMissMessage>();
        word->setPosition(x, y);
        word->animateIn();
        self->overlay->addChild(word);
    };
    // Only the exact text "megaBoost" gives the big overlay; any other text, even an empty one,
    // gives the small one. The overlay is returned without being put on a layer, which is left to
    // the caller.
    hooks.makeBoostOverlay = [](const std::string& boostType) -> std::shared_ptr<BoostOverlay> {
        if (boostType == "megaBoost") {
            return std::make_shared<OverlayMegaBoostMessage>();
        }
        return std::make_shared<OverlaySmallBoostMessage>();
    };
    hooks.showLastPetMessage = [] {
        auto badge = std::make_shared<LastPetMessage>();
        const platform::Rectangle& bounds = getScreenBounds();
        // Sits 55 in from the right and bottom edges: bounds of 640 by 400 at the origin give
        // (585, 345).
        badge->setPosition(bounds.x + bounds.width - 55, bounds.y + bounds.height - 55);
        badge->animateIn(1.5);
        if (auto scene = gameSceneLayer()) {
            scene->addChild(badge);
        }
    };
    hooks.showPetOverlay = [](const std::string& petType) {
        // A null panel means there is nothing to show for this pet type, and the hook then does
        // nothing.
        if (auto panel = makePetOverlayMessage(petType)) {
            panel->animateIn();
            if (auto scene = gameSceneLayer()) {
                scene->addChild(panel);
            }
        }
    };
    // The offer decides nothing here: its two outcomes are calls back into the game, one to show
    // the results and one to bring the player back.
    hooks.showContinueOffer = [self, makeRewardsScreen] {
        InstructionsContinueGameMessage::Hooks offer;
        offer.showResults = [self] { self->showResults(); };
        offer.respawnPlayer = [self] { self->respawnPlayer(); };
        // Copied and not moved, since the hook may run again and must still have the maker for the
        // next offer.
        offer.makeRewardsScreen = makeRewardsScreen;
        auto message = std::make_shared<InstructionsContinueGameMessage>(std::move(offer));
        if (auto scene = gameSceneLayer()) {
            scene->addChild(message);
        }
        message->animateIn();
    };
}

} // namespace game
