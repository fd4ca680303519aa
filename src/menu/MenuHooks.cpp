#include "menu/MenuHooks.hpp"

#include "display/ImageButton.hpp"
#include "global/TextureLookup.hpp"

namespace game {

ShopButtonSlot MenuHooks::makeShopButton() const {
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

void requireMenuHooks(const std::string& owner, const MenuHooksPtr& hooks) {
    if (!hooks) {
        reportMissingHook(owner, "MenuHooks");
        return;
    }
    requireHooks(owner, *hooks);
}

} // namespace game
