/*
 * Shows a short "+1" with a paw-token icon that pops in, fades out and then leaves the display
 * without help from its owner. The constructor only builds the content; animateIn() sets the
 * hidden start state and chains the two motions.
 */
#include "menu/shop/PawsBoughtMessageContainer.hpp"

#include "animation/easing/Elastic.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "callbacks/MotionRemoveFromDisplayDelegate.hpp"
#include "constants/FontNames.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/shop/ShopText.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

PawsBoughtMessageContainer::PawsBoughtMessageContainer()
    : icon(std::make_shared<platform::Image>(getTexture("pawTokenIcon"))),
      label(makeShopText(60, 34, "+1", FontNames::DARORIZU_EFFECTS, 26, 0xFFFFFF)) {
    setTouchable(false);
    if (icon->texture()) {
        // Centres the icon on the container's origin, so scaling grows it around its middle.
        icon->setPivot(icon->texture()->width() / 2, icon->texture()->height() / 2);
    }
    addChild(icon);
    label->setPosition(4, -17);
    addChild(label);
}

void PawsBoughtMessageContainer::animateIn() {
    // Needs an owning shared_ptr, so this cannot be called from the constructor.
    const auto self = shared_from_this();
    setAlpha(0);
    setScale(0.4);
    auto sequence = std::make_shared<SequenceMotion>();
    sequence->add(MotionUtil::getScaleFadeIn(self, 0.3, &Elastic::easeOut));
    auto out = MotionUtil::getScaleFadeOut(self, 0.4, 0.6);
    out->setStartDelay(0.2);
    sequence->add(out);
    sequence->setObject(self);
    // Attached to the whole sequence rather than the pop-in, so removal waits for the fade-out.
    sequence->setDelegate(std::make_shared<MotionRemoveFromDisplayDelegate>(self, true));
    addMotion(sequence);
}

} // namespace game
