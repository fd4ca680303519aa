/*
 * Shows the two currency counts as a right-aligned row that grows to the left. Both setters fit
 * their text to a maximum width and then run layout() again, because the text fields size
 * themselves horizontally. The parts depend on each other's widths from right to left, starting at
 * the coin icon.
 */
#include "menu/preplay/LevelSelectInventoryLabel.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"
#include "utils/TextFit.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr double TEXT_GAP = 2;
constexpr double GROUP_GAP = 10;
// Eight digits each; a larger count from the profile is cut.
constexpr double MAX_COUNT_WIDTH = 126;

std::shared_ptr<platform::TextField> countText() {
    auto text = std::make_shared<platform::TextField>(10, 30, "0", FontNames::DARORIZU_EFFECTS, 22,
                                                      0xFFFFFF);
    text->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    return text;
}

} // namespace

LevelSelectInventoryLabel::LevelSelectInventoryLabel()
    : coinsText(countText()), pawsText(countText()),
      coinIcon(std::make_shared<platform::Image>(getTexture("coinIcon"))),
      pawIcon(std::make_shared<platform::Image>(getTexture("pawTokenIcon"))) {
    setTouchable(false);
    addChild(pawsText);
    addChild(pawIcon);
    addChild(coinsText);
    addChild(coinIcon);
    layout();
}

void LevelSelectInventoryLabel::setCoinsText(const std::string& value) {
    // The count is limited to MAX_COUNT_WIDTH, so a long value can't push the row leftwards
    // without bound.
    TextFit::fit(*coinsText, value, MAX_COUNT_WIDTH, coinsText->height());
    // A different text width moves the coins text and both paw parts, so the whole row is placed
    // again.
    layout();
}

void LevelSelectInventoryLabel::setPawsText(const std::string& value) {
    TextFit::fit(*pawsText, value, MAX_COUNT_WIDTH, pawsText->height());
    // The paws text is the leftmost part: its right edge stays and only its own x changes with the
    // new width.
    layout();
}

void LevelSelectInventoryLabel::layout() {
    const double rowHeight = std::max({coinIcon->height(), pawIcon->height(), coinsText->height()});
    const auto middle = [rowHeight](platform::DisplayObject& part) {
        return (rowHeight - part.height()) / 2;
    };
    // x is the left edge of the part just placed, and each step subtracts a gap and the next
    // part's width. With icons 30 wide and a coins text 40 wide, the coin icon is at -30, its text
    // at -72 and the paw icon at -112.
    double x = -coinIcon->width();
    coinIcon->setPosition(x, middle(*coinIcon));
    x -= TEXT_GAP + coinsText->width();
    coinsText->setPosition(x, middle(*coinsText));
    x -= GROUP_GAP + pawIcon->width();
    pawIcon->setPosition(x, middle(*pawIcon));
    x -= TEXT_GAP + pawsText->width();
    pawsText->setPosition(x, middle(*pawsText));
}

} // namespace game
