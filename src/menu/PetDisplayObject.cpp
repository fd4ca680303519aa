/*
 * Swings a pet around its centre on two independent cosine phases and drops smoke from a point
 * fixed to the picture. The owner sets centerX and centerY, then calls advanceTime() once per
 * frame. Each puff goes to the shared list, which steps it, and to the pet's parent, which draws
 * it.
 */
#include "menu/PetDisplayObject.hpp"

#include "global/TextureLookup.hpp"
#include "menu/SmokeParticleDisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "utils/AnimateableList.hpp"
#include "utils/Random.hpp"

#include <cmath>
#include <numbers>

namespace game {

PetDisplayObject::PetDisplayObject(const std::string& texture, std::weak_ptr<AnimateableList> list)
    : Image(getTexture(texture)), animateables_(std::move(list)) {
    setPivot(width() / 2, height() / 2);
    setScale(0.6);
    Random& random = Random::instance();
    frameCount = random.getIntRange(0, 40);
    positionX = random.getNumberRange(-std::numbers::pi, std::numbers::pi);
    positionY = random.getNumberRange(-std::numbers::pi, std::numbers::pi);
    positionXSpeed = random.getNumberRangeDirection(0.05, 0.1) * 0.6;
    positionYSpeed = random.getNumberRangeDirection(0.05, 0.1) * 0.6;
    offsetX = random.getNumberRange(10, 15);
    offsetY = random.getNumberRange(10, 15);
}

void PetDisplayObject::advanceTime(double) {
    ++frameCount;
    positionX += positionXSpeed;
    positionY += positionYSpeed;
    setPosition(centerX + std::cos(positionX) * offsetX, centerY + std::cos(positionY) * offsetY);
    // The random starting count spreads the puffs of several pets over different frames: from 37,
    // the first comes on the third step. A pet without a parent has nowhere to put a puff.
    if (frameCount % PUFF_INTERVAL == 0 && parent() != nullptr) {
        emitSmoke();
    }
}

void PetDisplayObject::emitSmoke() {
    // The point is in the picture's own units, so it follows scale and rotation: unrotated at
    // scale 0.6, it lies 24 units below the pet's position.
    const platform::Point nozzle = transformationMatrix().transformPoint(pivotX(), pivotY() + 40);
    auto puff = SmokeParticleDisplayObject::create(animateables_.lock());
    puff->setPosition(nozzle.x, nozzle.y);
    Random& random = Random::instance();
    puff->setRotation(random.getNumberRange(-std::numbers::pi, std::numbers::pi));
    puff->setScale(random.getNumberRange(0.4, 0.6));
    // Index 0 keeps the smoke behind the pets that share this parent.
    parent()->addChildAt(puff, 0);
}

} // namespace game
