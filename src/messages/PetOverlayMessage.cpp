/*
 * Builds a panel from three pictures and a background, scales it to fit and sets it by the bottom
 * right corner of the screen. Being added to a parent, or entering, puts it on the game clock.
 * From then on advanceTime watches the current pet's boost and starts the exit, whose end removes
 * and disposes the panel. The state runs from BUILT through ENTERING to LEAVING and does not go
 * back.
 */
#include "messages/PetOverlayMessage.hpp"

#include "animation/easing/Back.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "constants/WorldConstants.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "global/FrameClock.hpp"
#include "messages/InPlayLayers.hpp"
#include "messages/MessageArt.hpp"
#include "utils/MotionUtil.hpp"

#include <algorithm>

namespace game {

namespace {
// Puts the pivot in the middle, so rotation and scaling work around the centre. A null picture
// becomes an empty image, which lets the constructor place and turn it like the others.
std::shared_ptr<platform::Image> centred(std::shared_ptr<platform::Image> image) {
    if (!image) {
        image = std::make_shared<platform::Image>(nullptr);
    }
    image->setPivot(image->localWidth() / 2, image->localHeight() / 2);
    return image;
}
constexpr double PANEL_HEIGHT = 150;
} // namespace

PetOverlayMessage::PetOverlayMessage(std::shared_ptr<platform::Image> name,
                                     std::shared_ptr<platform::Image> altName,
                                     std::shared_ptr<platform::Image> icon)
    : nameLabel(centred(std::move(name))), altNameLabel(centred(std::move(altName))),
      characterIcon(centred(std::move(icon))),
      panelBackground(centredMessageImage("overlayCharacterPanelBackground")),
      container(std::make_shared<platform::DisplayObjectContainer>()) {
    setTouchable(false);
    nameLabel->setPosition(70, -55);
    altNameLabel->setPosition(-60, -10);
    characterIcon->setPosition(-315, -110);
    nameLabel->setRotation(2 * WorldConstants::DEGREE_RADIANS);
    altNameLabel->setRotation(2 * WorldConstants::DEGREE_RADIANS);
    container->addChild(panelBackground);
    container->addChild(nameLabel);
    container->addChild(altNameLabel);
    container->addChild(characterIcon);
    // Measured after the parts are in place. A height of 200 gives a scale of 0.75, one of 100
    // stays at 1, and an empty container skips the division.
    const double height = container->height();
    if (height > 0) {
        container->setScale(std::min(1.0, PANEL_HEIGHT / height));
    }
    const platform::Rectangle& bounds = getScreenBounds();
    container->setPosition(bounds.x + bounds.width - container->width() / 2 + 20,
                           bounds.y + bounds.height - 20);
    addChild(container);
    // shared_from_this cannot be used inside the constructor, so joining the clock waits for the
    // event.
    addEventListener(platform::Event::ADDED, [this](platform::Event&) { joinGameClock(); });
}

void PetOverlayMessage::joinGameClock() {
    if (!isDisposed()) {
        addToGameClock(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
    }
}

void PetOverlayMessage::animateIn() {
    if (isDisposed() || state != BUILT) {
        return;
    }
    joinGameClock();
    state = ENTERING;
    auto entrance = std::make_shared<GroupMotion>();
    entrance->setObject(this);
    const auto slideBack = [&](const std::shared_ptr<platform::DisplayObject>& part, double dx,
                               double dy, double duration) {
        // The laid-out position is the goal: the part jumps away by the offset and slides back to
        // it. One axis is animated, so a call must give either dx or dy, not both.
        const double x = part->x();
        const double y = part->y();
        part->setPosition(x + dx, y + dy);
        entrance->add(dx != 0 ? MotionUtil::getSlideX(part, x, duration)
                              : MotionUtil::getSlideY(part, y, duration));
    };
    slideBack(container, 0, 60, 0.2);
    slideBack(characterIcon, -60, 0, 1.8);
    slideBack(nameLabel, -25, 0, 1.8);
    slideBack(altNameLabel, 25, 0, 1.8);
    slideBack(panelBackground, 0, 20, 1.8);
    addGameMotion(entrance);
}

void PetOverlayMessage::advanceTime(double) {
    if (isDisposed() || state != ENTERING) {
        return;
    }
    const auto pet = Game::instance ? Game::instance->currentPlayer : nullptr;
    // A missing pet counts as a spent boost. animateOut changes the state, so the exit starts
    // once.
    if (!pet || pet->boost < 2) {
        animateOut();
    }
}

void PetOverlayMessage::animateOut() {
    state = LEAVING;
    // The entrance is registered under this object; left running, its 1.8 s slides would work
    // against the exit on the same parts. The exit's offsets count from where the parts stand now.
    removeGameMotionObject(this);
    auto exit = std::make_shared<GroupMotion>();
    exit->setObject(this);
    exit->add(MotionUtil::getScale(characterIcon, 0.5, 0.2, &Back::easeIn));
    exit->add(
        MotionUtil::getSlideXFadeOut(nameLabel, nameLabel->x() + 25, 0.2, &Quadratic::easeIn));
    exit->add(MotionUtil::getSlideXFadeOut(altNameLabel, altNameLabel->x() - 25, 0.2,
                                           &Quadratic::easeIn));
    exit->add(MotionUtil::getSlideYFadeOut(panelBackground, panelBackground->y() + 20, 0.2,
                                           &Quadratic::easeIn));
    // The weak pointer keeps the motion from owning the panel, and the locked one keeps the panel
    // alive until both calls are done.
    exit->setOnComplete([weak = weak_from_this()] {
        if (auto panel = weak.lock()) {
            panel->removeFromParent(true);
            panel->dispose();
        }
    });
    addGameMotion(exit);
}

void PetOverlayMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    removeFromGameClock(this);
    removeGameMotionObject(this);
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
