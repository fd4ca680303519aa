/*
 * Makes smoke puffs that move by a fixed step per call and end themselves. create() registers a
 * puff in the shared list, whose steps drive it until dispose() takes it out of the list and off
 * its parent.
 */
#include "menu/SmokeParticleDisplayObject.hpp"

#include "global/TextureLookup.hpp"
#include "utils/AnimateableList.hpp"
#include "utils/Random.hpp"

namespace game {

std::shared_ptr<SmokeParticleDisplayObject>
SmokeParticleDisplayObject::create(const std::shared_ptr<AnimateableList>& animateables) {
    auto puff = std::make_shared<SmokeParticleDisplayObject>(animateables);
    if (animateables) {
        animateables->add(puff);
    }
    return puff;
}

SmokeParticleDisplayObject::SmokeParticleDisplayObject(std::weak_ptr<AnimateableList> list)
    : Image(getTexture("smoke_particle")), animateables_(std::move(list)) {
    setPivot(width() / 2, height() / 2);
    Random& random = Random::instance();
    velocityX = random.getNumberRange(-1.5, -0.7);
    velocityY = random.getNumberRange(1.5, 2.5);
    // Gives 0.01 to 0.02 per step, so a puff starting at scale 0.5 ends between 1.1 and 1.7 after
    // 60 steps.
    velocityScale = random.getNumberRange(0.1, 0.2) * 0.1;
    velocityRotation = random.getNumberRangeDirection(0.1, 0.3) * 0.1;
    setAlpha(1);
}

void SmokeParticleDisplayObject::advanceTime(double) {
    if (isDisposed()) {
        return;
    }
    --lifeTime;
    setPosition(x() + velocityX, y() + velocityY);
    setScale(scaleX() + velocityScale);
    setRotation(rotation() + velocityRotation);
    setAlpha(alpha() - decayAlpha);
    // With the default decay, alpha is still about 0.4 after 60 steps, so the frame count ends the
    // puff first; a faster decay would end it sooner.
    if (lifeTime <= 0 || scaleX() < 0.2 || alpha() < 0.1) {
        dispose();
    }
}

void SmokeParticleDisplayObject::dispose() {
    if (isDisposed()) {
        return;
    }
    // Kept alive until the step that ends it has returned.
    const auto self = shared_from_this();
    // The puff holds the list weakly, so it can outlive it and then skips this step.
    if (const auto list = animateables_.lock()) {
        list->remove(this);
    }
    removeFromParent();
    Image::dispose();
}

} // namespace game
