/*
 * Makes the hint messages and the shop button that menus open, a fresh object per call. Each is
 * returned with closures that act on it later and hold it only weakly, so the closures never keep
 * a closed message or a discarded button alive.
 */
#include "menu/MenuMessageHooks.hpp"

#include "menu/MenuHooks.hpp"
#include "menu/ShopButton.hpp"
#include "messages/InstructionsDistanceGoalUnlockSubLevelsMessage.hpp"
#include "messages/InstructionsGetStuffMessage.hpp"
#include "messages/InstructionsRateUsMessage.hpp"

#include <memory>
#include <utility>

namespace game {
namespace {

// An instruction message as a menu overlay; it closes through its own navigation entry.
MenuOverlay overlayOf(const std::shared_ptr<InstructionsMessageContainer>& message) {
    MenuOverlay overlay;
    // The overlay's only strong reference; a caller that drops the view leaves the closures
    // harmless.
    overlay.view = message;
    std::weak_ptr<InstructionsMessageContainer> weak = message;
    overlay.animateIn = [weak] {
        if (auto m = weak.lock()) {
            m->animateIn();
        }
    };
    overlay.animateOut = [weak](std::function<void()> onComplete) {
        // A message already on its way out is not closed a second time.
        if (auto m = weak.lock(); m && !m->isAnimatingOut()) {
            m->closeByOwner();
        }
        // Runs straight after the close request, and also when the message is already gone, so a
        // caller waiting on it still continues.
        if (onComplete) {
            onComplete();
        }
    };
    return overlay;
}

} // namespace

void installMenuMessageHooks() {
    MenuHooks::createGetStuffHint = [](std::function<void()> onBuy) {
        auto message = std::make_shared<InstructionsGetStuffMessage>();
        message->buyButton->setOnTapped(std::move(onBuy));
        return overlayOf(message);
    };
    MenuHooks::createUnlockSubLevelsHint = [] {
        return overlayOf(std::make_shared<InstructionsDistanceGoalUnlockSubLevelsMessage>());
    };
    MenuHooks::createRateUsPrompt = [] {
        return overlayOf(std::make_shared<InstructionsRateUsMessage>());
    };
    MenuHooks::createShopButton = [] {
        auto button = std::make_shared<ShopButton>();
        std::weak_ptr<ShopButton> weak = button;
        return ShopButtonSlot{button, [weak] {
                                  if (auto b = weak.lock(); b && b->exclamationPoint) {
                                      b->exclamationPoint->setVisible(false);
                                  }
                              }};
    };
}

} // namespace game
