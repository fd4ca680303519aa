/*
 * Builds a looping clip from the play's ROCKET_FLAMES frames and keeps it from taking touches.
 */
#include "engine/RocketFlamesMovieClip.hpp"

#include "engine/PlayPieceSupport.hpp"
#include "engine/constants/GameTextureListIds.hpp"

namespace game {

RocketFlamesMovieClip::RocketFlamesMovieClip()
    : platform::MovieClip(PlayPieceSupport::textures(GameTextureListIds::ROCKET_FLAMES), FPS) {
    setLoop(true);
    setTouchable(false);
}

} // namespace game
