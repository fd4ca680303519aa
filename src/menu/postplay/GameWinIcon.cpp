/*
 * Shows the trophy over rays that turn a little on each frame, from create(), which joins the
 * frame clock, until dispose(), which leaves it.
 */
#include "menu/postplay/GameWinIcon.hpp"

#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"

namespace game {

std::shared_ptr<GameWinIcon> GameWinIcon::create() {
    auto icon = std::make_shared<GameWinIcon>();
    // Done here because the constructor has no shared_ptr to itself to pass on.
    addAnimatable(icon);
    return icon;
}

GameWinIcon::GameWinIcon() {
    rays = std::make_shared<platform::Image>(getTexture("iconRays"));
    // Turning about the centre keeps the rays in place behind the trophy.
    rays->setPivot(rays->width() / 2, rays->height() / 2);
    icon = std::make_shared<platform::Image>(getTexture("gameCompleteIcon"));
    icon->setPivot(icon->width() / 2, icon->height() / 2);
    addChild(rays);
    addChild(icon);
}

void GameWinIcon::advanceTime(double) {
    rays->setRotation(rays->rotation() + RAYS_TURN_PER_FRAME);
}

void GameWinIcon::dispose() {
    if (isDisposed()) {
        return;
    }
    removeAnimateable(this);
    DisplayObjectContainer::dispose();
}

} // namespace game
