/*
 * Lays out one sub-quest row from left to right, each part placed by the width of the one before
 * it, except the description, which is placed from the right end of the content. The constructor
 * fixes all the boxes, and the text setters only fit their text into them. setComplete dims the
 * row and adds the tick, and the tick's presence is itself the record of completion, so a finished
 * row cannot be reopened.
 */
#include "menu/preplay/PrepareGameObjectiveLabel.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Quad.hpp"
#include "utils/TextFit.hpp"

namespace game {

namespace {

constexpr std::uint32_t TEXT_GREY = 0xAAAAAA;
constexpr double DESCRIPTION_WIDTH = 302;
constexpr double COINS_GAP = 4;

} // namespace

PrepareGameObjectiveLabel::PrepareGameObjectiveLabel(double width, double contentWidth)
    : titleText(std::make_shared<platform::TextField>(10, 20, "Reward", FontNames::DARORIZU, 12,
                                                      TEXT_GREY)),
      coinIcon(std::make_shared<platform::Image>(getTexture("coinIcon"))),
      coinsText(
          std::make_shared<platform::TextField>(60, 22, "0", FontNames::DARORIZU, 15, 0xFFFFFF)),
      descriptionText(std::make_shared<platform::TextField>(DESCRIPTION_WIDTH, HEIGHT - 4, "",
                                                            FontNames::DARORIZU, 10, TEXT_GREY)) {
    setTouchable(false);
    auto line = std::make_shared<platform::Quad>(width, 2, 0x3A3A3A);
    line->setY(HEIGHT - 2);
    addChild(line);

    // Centres the content in the row: a width of 800 and a content width of 490 give 155. The
    // description then starts at 303 and ends at 605, which leaves 40 for the tick.
    const double left = (width - contentWidth) / 2;
    // Set before the coin is placed, because the coin's position uses the width the title takes
    // from its text.
    titleText->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    titleText->setPosition(left, (HEIGHT - titleText->height()) / 2);
    // Brings the coin to a width of 24 whatever the texture's size; the test avoids a division by
    // zero.
    if (coinIcon->width() > 0) {
        coinIcon->setScale(24 / coinIcon->width());
    }
    coinIcon->setPosition(titleText->x() + titleText->width() + 6,
                          (HEIGHT - coinIcon->height()) / 2);
    descriptionText->setHAlign(platform::HAlign::Left);
    descriptionText->setVAlign(platform::VAlign::Center);
    descriptionText->setPosition(left + contentWidth - DESCRIPTION_WIDTH - 40, 2);
    coinsText->setHAlign(platform::HAlign::Left);
    coinsText->setPosition(coinIcon->x() + coinIcon->width() + 4,
                           (HEIGHT - coinsText->height()) / 2);
    // The reward's room ends where the description begins.
    coinsText->setWidth(descriptionText->x() - COINS_GAP - coinsText->x());
    addChild(titleText);
    addChild(coinIcon);
    addChild(coinsText);
    addChild(descriptionText);
}

void PrepareGameObjectiveLabel::setCoinsText(const std::string& value) {
    TextFit::fitToBox(*coinsText, value);
}

void PrepareGameObjectiveLabel::setDescriptionText(const std::string& value) {
    TextFit::fitToBox(*descriptionText, value);
}

void PrepareGameObjectiveLabel::setComplete() {
    // A second call would otherwise put another tick on top of the first.
    if (tick) {
        return;
    }
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             titleText, coinIcon, coinsText, descriptionText}) {
        part->setAlpha(DONE_ALPHA);
    }
    tick = std::make_shared<platform::Image>(getTexture("tickIcon"));
    if (tick->height() > 0) {
        tick->setScale(30 / tick->height());
    }
    // Comes after the scaling, so the height used for centring is the final one.
    tick->setPosition(descriptionText->x() + DESCRIPTION_WIDTH + 6, (HEIGHT - tick->height()) / 2);
    addChild(tick);
}

} // namespace game
