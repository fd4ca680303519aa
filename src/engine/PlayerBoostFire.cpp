/*
 * Steps two looping, untouchable clips together as the children of one container. start puts the
 * container on the clock, whose ticks reach both clips through advanceTime, and stop takes it off
 * again; dispose calls stop before the base teardown.
 */
#include "engine/PlayerBoostFire.hpp"

#include "engine/PlayPieceSupport.hpp"
#include "engine/constants/GameTextureListIds.hpp"

namespace game {

namespace {

std::shared_ptr<platform::MovieClip> loopOf(int listId) {
    auto clip = std::make_shared<platform::MovieClip>(PlayPieceSupport::textures(listId),
                                                      PlayerBoostFire::FPS);
    clip->setLoop(true);
    clip->setTouchable(false);
    return clip;
}

} // namespace

PlayerBoostFire::PlayerBoostFire()
    : front(loopOf(GameTextureListIds::BOOST_FIRE_FRONT)),
      tail(loopOf(GameTextureListIds::BOOST_FIRE_TAIL)) {
    setTouchable(false);
    front->setPosition(-60.5, -43.5);
    // Half the height as pivot centres the tail on its y; the x scale of -8 makes it run left from
    // x -58.5.
    tail->setPivot(0, tail->localHeight() / 2);
    tail->setPosition(-58.5, 47);
    tail->setScaleX(TAIL_STRETCH);
    addChild(front);
    addChild(tail);
}

void PlayerBoostFire::start() {
    PlayPieceSupport::joinClock(*this);
}

void PlayerBoostFire::stop() {
    PlayPieceSupport::leaveClock(this);
}

void PlayerBoostFire::advanceTime(double seconds) {
    tail->advanceTime(seconds);
    front->advanceTime(seconds);
}

void PlayerBoostFire::dispose() {
    if (isDisposed())
        return;
    stop();
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
