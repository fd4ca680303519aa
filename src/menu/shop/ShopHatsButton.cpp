/*
 * Lays out the hats button with its mark at the right edge and rocks the mark on each frame while
 * the button is on the stage.
 */
#include "menu/shop/ShopHatsButton.hpp"

#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"

#include <cmath>
#include <numbers>

namespace game {

ShopHatsButton::ShopHatsButton()
    : image(std::make_shared<platform::Image>(getTexture("shopHatsButton"))),
      exclamationPoint(std::make_shared<platform::Image>(getTexture("shopExclamationPoint"))) {
    addChild(image);
    exclamationPoint->setPivot(exclamationPoint->width() / 2, exclamationPoint->height() / 2);
    exclamationPoint->setPosition(image->width(), image->height() / 2 - 10);
    addChild(exclamationPoint);
    setPivot(image->width() / 2, image->height() / 2);
    init();
    addEventListener(platform::Event::ADDED_TO_STAGE,
                     [this](platform::Event&) { addAnimatable(sharedAs<platform::Animatable>()); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { removeAnimateable(this); });
}

void ShopHatsButton::advanceTime(double) {
    // The step is per call and ignores the time passed: one full swing takes about 16 calls, as 2
    // pi / 0.4 is 15.7. The cosine gives -1 to 1, so the mark leans at most 5 degrees either way.
    phase_ += 0.4;
    exclamationPoint->setRotation(std::cos(phase_) * 5 * std::numbers::pi / 180);
}

void ShopHatsButton::dispose() {
    removeAnimateable(this);
    DefaultButton::dispose();
}

} // namespace game
