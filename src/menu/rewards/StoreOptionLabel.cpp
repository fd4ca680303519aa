/*
 * Lays out one row from both ends: the button hangs from the right edge of the screen, the price
 * sits against the button, and icon, title and description run from the left. The text setters
 * place only their own field, so the caller sets the texts first and then calls invalidate(),
 * which reads the price's position to scale the left part.
 */
#include "menu/rewards/StoreOptionLabel.hpp"

#include "animation/easing/Quadratic.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "constants/FontNames.hpp"
#include "display/HitAreaFit.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "utils/MotionUtil.hpp"

#include <algorithm>
#include <vector>

namespace game {
namespace {

constexpr double ICON_SCALE = 0.75;
constexpr double ICON_X = 47;
constexpr double TITLE_X = 95;
constexpr double TITLE_WIDTH = 168;
constexpr double DESCRIPTION_WIDTH = 215;
// The description's starting x, and the left edge that invalidate() assumes when it works out the
// scale.
constexpr double DESCRIPTION_FIT_LEFT = 324;
constexpr double BUTTON_IN_FROM_RIGHT = 20;
constexpr double PRICE_GAP = 5;
constexpr std::uint32_t PRICE_GREEN = 0x8CFF5A;
constexpr std::uint32_t HIGHLIGHT_COLOUR = 0xFFE52F;
constexpr double DISABLED_ALPHA = 0.3;

} // namespace

StoreOptionLabel::StoreOptionLabel(std::shared_ptr<platform::Image> optionIcon)
    : buyButton(std::make_shared<ImageButton>(getTexture("getCoinsButton"))),
      priceText(std::make_shared<platform::TextField>(10, 31, "", FontNames::DARORIZU_EFFECTS, 22,
                                                      PRICE_GREEN)),
      icon(std::move(optionIcon)), titleText(std::make_shared<platform::TextField>(
                                       TITLE_WIDTH, 25, "", FontNames::DARORIZU, 18, 0xFFFFFF)),
      descriptionText(std::make_shared<platform::TextField>(DESCRIPTION_WIDTH, 17, "",
                                                            FontNames::DARORIZU, 12, 0xFFFFFF)) {
    // Tests the member, since the parameter has been moved from. An empty image stands in for a
    // null icon, so later code can use icon without checking.
    if (!icon) {
        icon = std::make_shared<platform::Image>(nullptr);
    }
    icon->setPivot(icon->width() / 2, icon->height() / 2);
    icon->setScale(ICON_SCALE);
    icon->setPosition(ICON_X, ROW_HEIGHT / 2);
    icon->setTouchable(false);
    // The price field grows sideways with its text, which is why placePrice() must run after each
    // change; title and description keep their width and grow in height.
    priceText->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    priceText->setTouchable(false);
    for (const auto& text : {titleText, descriptionText}) {
        text->setAutoSize(platform::TextFieldAutoSize::Vertical);
        text->setHAlign(platform::HAlign::Left);
        text->setTouchable(false);
    }
    titleText->setX(TITLE_X);
    descriptionText->setX(DESCRIPTION_FIT_LEFT);
    const platform::Rectangle& bounds = getScreenBounds();
    // The button's x is its centre. On a screen 800 wide, a button 100 wide lands at 800 - 20 - 50
    // = 730 and ends 20 units short of the edge.
    buyButton->setPosition(bounds.width - BUTTON_IN_FROM_RIGHT - buyButton->width() / 2,
                           ROW_HEIGHT / 2);
    addChild(icon);
    addChild(titleText);
    addChild(descriptionText);
    addChild(priceText);
    addChild(buyButton);
    // Rows are stacked 75 units apart: a button's tap area stays inside its own row.
    clipHitArea(*buyButton, {0, 0, bounds.width, ROW_HEIGHT});
}

void StoreOptionLabel::centreVertically(platform::DisplayObject& object) {
    object.setY((ROW_HEIGHT - object.height()) / 2);
}

// Keeps the price's right edge 5 units from the button. With the button's left edge at 680 and a
// price 60 wide, x becomes 680 - 5 - 60 = 615.
void StoreOptionLabel::placePrice() {
    const double buttonLeft = buyButton->x() - buyButton->width() / 2;
    priceText->setPosition(buttonLeft - PRICE_GAP - priceText->width(),
                           (ROW_HEIGHT - priceText->height()) / 2);
}

void StoreOptionLabel::setTitleText(const std::string& value) {
    titleText->setText(value);
    centreVertically(*titleText);
}

void StoreOptionLabel::setDescriptionText(const std::string& value) {
    descriptionText->setText(value);
    centreVertically(*descriptionText);
}

void StoreOptionLabel::setCostText(const std::string& value) {
    priceText->setText(value);
    placePrice();
}

void StoreOptionLabel::invalidate() {
    // Back to full size before measuring, or a repeated call would measure text that is already
    // shrunk.
    titleText->setScale(1);
    descriptionText->setScale(1);
    const double descriptionRight = DESCRIPTION_FIT_LEFT + descriptionText->width();
    // A description 215 wide ends at 324 + 215 = 539. With the price at x 485.1 the scale is 0.9,
    // so the icon moves to 42.3 and the title to 85.5; with the price at 539 or beyond, nothing
    // shrinks.
    const double s = descriptionRight > 0 ? std::min(1.0, priceText->x() / descriptionRight) : 1.0;
    icon->setScale(ICON_SCALE * s);
    icon->setX(ICON_X * s);
    titleText->setScale(s);
    descriptionText->setScale(s);
    titleText->setX(TITLE_X * s);
    // Follows the scaled title with a fixed gap of 20, so the title's scale and x must be set
    // first.
    descriptionText->setX(titleText->x() + titleText->width() + 20);
    centreVertically(*titleText);
    centreVertically(*descriptionText);
}

void StoreOptionLabel::setEnabled(bool value) {
    enabled_ = value;
    setTouchable(value);
    const double alpha = value ? 1 : DISABLED_ALPHA;
    // Fades the parts and not the row, whose own alpha belongs to animateIn(); a highlight behind
    // them keeps its full strength.
    const std::vector<platform::DisplayObject*> parts{icon.get(), priceText.get(), titleText.get(),
                                                      descriptionText.get(), buyButton.get()};
    for (platform::DisplayObject* part : parts) {
        part->setAlpha(alpha);
    }
}

void StoreOptionLabel::setHighlightEnabled(bool value) {
    if (value) {
        if (!highlight_) {
            highlight_ = std::make_shared<platform::Quad>(getScreenBounds().width, ROW_HEIGHT,
                                                          HIGHLIGHT_COLOUR);
            highlight_->setTouchable(false);
            // Index 0 puts the bar behind the icon, the texts and the button.
            addChildAt(highlight_, 0);
        }
    } else if (highlight_) {
        highlight_->removeFromParent(true);
        // Clearing the pointer makes isHighlighted() false and lets a later call build a new bar.
        highlight_.reset();
    }
    // Black text on the highlight, white without it; the price keeps its green in both cases.
    const std::uint32_t colour = value ? 0x000000 : 0xFFFFFF;
    titleText->setColor(colour);
    descriptionText->setColor(colour);
}

void StoreOptionLabel::animateIn(double startDelay) {
    // Applied at once, so the row stays unseen while startDelay runs. shared_from_this() below
    // needs the row to be owned by a shared_ptr already.
    setAlpha(0);
    setX(-100);
    auto slide = MotionUtil::getSlideXFadeIn(shared_from_this(), 0, 0.3, &Quadratic::easeOut);
    slide->setStartDelay(startDelay);
    slide->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(shared_from_this()));
    addMotion(slide);
}

} // namespace game
