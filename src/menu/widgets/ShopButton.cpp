/*
 * Builds the shop button with a mark on its top right corner and rocks that mark from the frame
 * clock. Stage events start and stop the clock calls.
 */
#include "menu/widgets/ShopButton.hpp"

#include "Application.hpp"
#include "constants/WorldConstants.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"

#include <cmath>

namespace game {

ShopButton::ShopButton() : ImageButton(getTexture("shopButton")) {
    // The host places the button by its top left corner.
    const double buttonWidth = image->width();
    const double buttonHeight = image->height();
    setPivot(0, 0);
    // The picture turns and scales about its centre, yet still starts at the button's origin: a
    // 100 by 60 picture has both pivot and position at 50, 30.
    image->setPivot(buttonWidth / 2, buttonHeight / 2);
    image->setPosition(buttonWidth / 2, buttonHeight / 2);
    exclamationPoint = std::make_shared<platform::Image>(getTexture("shopExclamationPoint"));
    exclamationPoint->setPivot(exclamationPoint->width() / 2, exclamationPoint->height() / 2);
    exclamationPoint->setPosition(buttonWidth, 0);
    exclamationPoint->setVisible(!Application::tut4);
    addChild(exclamationPoint);
    init();
    addedToStageListener_ = subscribe(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        addAnimatable(sharedAs<platform::Animatable>());
    });
    removedFromStageListener_ = subscribe(platform::Event::REMOVED_FROM_STAGE,
                                          [this](platform::Event&) { removeAnimateable(this); });
}

void ShopButton::advanceTime(double) {
    // The angle swings between -5 and 5 degrees, and one full swing takes about 16 frames, as 2 pi
    // / 0.4 is 15.7.
    shakePosition += SHAKE_STEP;
    exclamationPoint->setRotation(std::cos(shakePosition) * SHAKE_DEGREES *
                                  WorldConstants::DEGREE_RADIANS);
}

void ShopButton::dispose() {
    // A repeated call ends here, so the base class is not disposed twice.
    if (isDisposed()) {
        return;
    }
    removeAnimateable(this);
    addedToStageListener_.reset();
    removedFromStageListener_.reset();
    ImageButton::dispose();
}

} // namespace game
