#include "messages/LiftedHudParts.hpp"

namespace game {

void LiftedHudParts::lift(const std::shared_ptr<platform::DisplayObjectContainer>& hud,
                          const std::shared_ptr<platform::DisplayObject>& part,
                          platform::DisplayObjectContainer& into) {
    if (!hud || !part) {
        return;
    }
    home_ = hud;
    parts_.push_back({part, {part->x(), part->y()}});
    // The message lies on the HUD's parent at its origin, so the HUD's offset keeps the place.
    part->setPosition(part->x() + hud->x(), part->y() + hud->y());
    into.addChild(part);
}

void LiftedHudParts::putBack() {
    auto hud = home_.lock();
    for (auto& part : parts_) {
        if (hud && !hud->isDisposed() && !part.object->isDisposed()) {
            part.object->setPosition(part.place.x, part.place.y);
            hud->addChild(part.object);
        }
    }
    parts_.clear();
}

} // namespace game
