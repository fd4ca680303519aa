/*
 * Shows two right-aligned totals, each with its icon directly to the left, one line above the
 * other. Both setters fit the new text first and then call layoutLine(), because the positions
 * depend on the fitted width.
 */
#include "menu/shop/PlayerInventoryInfoContainer.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"
#include "menu/shop/ShopText.hpp"
#include "utils/TextFit.hpp"

namespace game {

namespace {
std::shared_ptr<platform::TextField> totalText() {
    auto text = makeShopText(10, 28, "0", FontNames::DARORIZU_EFFECTS, 22, 0xFFFFFF);
    // Lets the width follow the digits; layoutLine() relies on this to find the number's left end.
    text->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    return text;
}
} // namespace

PlayerInventoryInfoContainer::PlayerInventoryInfoContainer()
    : coinsTextField(totalText()),
      coinIcon(std::make_shared<platform::Image>(getTexture("coinIcon"))),
      pawsTextField(totalText()),
      pawTokenIcon(std::make_shared<platform::Image>(getTexture("pawTokenIcon"))),
      addCoinsButton(std::make_shared<ImageButton>(getTexture("addCoinsButton"))) {
    coinIcon->setTouchable(false);
    pawTokenIcon->setTouchable(false);
    addChild(coinIcon);
    addChild(coinsTextField);
    addChild(pawTokenIcon);
    addChild(pawsTextField);
    addCoinsButton->setScale(1.2);
    addChild(addCoinsButton);
    layoutLine(*coinsTextField, *coinIcon, 0);
    layoutLine(*pawsTextField, *pawTokenIcon, LINE_HEIGHT);
}

void PlayerInventoryInfoContainer::layoutLine(platform::TextField& number, platform::Image& icon,
                                              double y) {
    // The right end stays at 30: a number 50 wide starts at -20, and its icon ends 2 further left,
    // at -22. The icon is centred on the number's height.
    number.setPosition(NUMBER_END_X - number.width(), y);
    icon.setPosition(number.x() - ICON_GAP - icon.width(),
                     y + (number.height() - icon.height()) / 2);
}

void PlayerInventoryInfoContainer::setCoinsText(const std::string& value) {
    TextFit::fit(*coinsTextField, value, MAX_NUMBER_WIDTH, coinsTextField->height());
    layoutLine(*coinsTextField, *coinIcon, 0);
    // Numbers end at the same x whatever their length, so the button does not shift as the count
    // grows. Only its y depends on the text field.
    addCoinsButton->setPosition(NUMBER_END_X + BUTTON_GAP + addCoinsButton->width() / 2,
                                coinsTextField->height() / 2);
}

void PlayerInventoryInfoContainer::setPawsText(const std::string& value) {
    TextFit::fit(*pawsTextField, value, MAX_NUMBER_WIDTH, pawsTextField->height());
    layoutLine(*pawsTextField, *pawTokenIcon, LINE_HEIGHT);
}

} // namespace game
