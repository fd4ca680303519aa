#include "menu/MenuHooks.hpp"

#include "display/ImageButton.hpp"
#include "global/TextureLookup.hpp"

namespace game {

void MenuHooks::reset() {
    createSettingsMenu = nullptr;
    createShopPopup = nullptr;
    createBuyStuffMenu = nullptr;
    createGetStuffHint = nullptr;
    createUnlockSubLevelsHint = nullptr;
    createRateUsPrompt = nullptr;
    createShopButton = nullptr;
}

ShopButtonSlot MenuHooks::makeShopButton() {
    if (createShopButton) {
        ShopButtonSlot slot = createShopButton();
        if (slot.button) {
            return slot;
        }
    }
    auto button = std::make_shared<ImageButton>(getTexture("shopButton"));
    // Its position is its top left corner, as the real shop button's.
    button->setPivot(0, 0);
    return {button, [] {}};
}

} // namespace game
