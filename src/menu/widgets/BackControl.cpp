/*
 * Makes a button whose tap calls pressBackKey() and fits it into a corner at a constant size on
 * screen.
 */
#include "menu/widgets/BackControl.hpp"

#include "global/BackKey.hpp"
#include "global/TextureLookup.hpp"

namespace game {

BackControl::BackControl() : ImageButton(getTexture("backControl")) {}

std::shared_ptr<BackControl> BackControl::create() {
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<BackControl> control(new BackControl());
    control->setName("backControl");
    control->setOnTapped([] { pressBackKey(); });
    control->setVisible(SHOWN);
    return control;
}

void BackControl::placeInCorner(const platform::Rectangle& visible, double parentScale) {
    // Cancels the parent's scale: a parentScale of 2 gives 0.5. Zero or less falls back to 1.
    const double scale = parentScale > 0 ? 1 / parentScale : 1;
    setScale(scale);
    // The position is the art's centre; the tap area reaches past the art.
    const platform::Rectangle& hit = getHitArea();
    // With a pivot of 20, a hit.x of -10 and a scale of 0.5, x is visible.x + 15, which puts the
    // tap area's left edge at visible.x.
    setPosition(visible.x + (pivotX() - hit.x) * scale, visible.y + (pivotY() - hit.y) * scale);
}

} // namespace game
