#include "menu/PetSelectedEffect.hpp"

#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"

#include <cmath>

namespace game {

namespace {
// At its largest the effect fills one 120-unit place of the carousel, so the window
// does not cut it at the first or the last place.
constexpr double EFFECT_SIZE = 120;

std::shared_ptr<platform::Image> centredImage(const char* texture) {
    auto image = std::make_shared<platform::Image>(getTexture(texture));
    image->setWidth(EFFECT_SIZE);
    image->setHeight(EFFECT_SIZE);
    // The pivot is in the picture's own units, so it centres whatever the scale.
    const auto frame = image->texture();
    if (frame) {
        image->setPivot(frame->width() / 2, frame->height() / 2);
    }
    return image;
}
} // namespace

PetSelectedEffect::PetSelectedEffect()
    : glow(centredImage("iconGlow")), rays(centredImage("iconRays")) {
    setTouchable(false);
    addChild(glow);
    addChild(rays);
    addEventListener(platform::Event::ADDED_TO_STAGE,
                     [this](platform::Event&) { addAnimatable(sharedAs<platform::Animatable>()); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { removeAnimateable(this); });
}

void PetSelectedEffect::advanceTime(double) {
    rays->setRotation(rays->rotation() + 0.02);
    phase_ += 0.01;
    setScale(0.8 + std::abs(std::cos(phase_)) * 0.2);
}

void PetSelectedEffect::dispose() {
    removeAnimateable(this);
    DisplayObjectContainer::dispose();
}

} // namespace game
