/*
 * Gives two kinds of pet clip one interface: one steps through texture frames and dispatches an
 * event after each advance while playing, the other shows one picture and merely counts advances.
 * A paused clip of either kind ignores advances.
 */
#include "engine/PlayerCharacterMovieClip.hpp"

#include "events/EventNames.hpp"
#include "platform/display/Event.hpp"

namespace game {

PlayerCharacterMovieClip::PlayerCharacterMovieClip(
    std::vector<std::shared_ptr<platform::Texture>> frames, bool looping)
    : platform::MovieClip(std::move(frames), FPS) {
    setLoop(looping);
}

void PlayerCharacterMovieClip::advanceTime(double seconds) {
    if (!isPlaying())
        return;
    platform::MovieClip::advanceTime(seconds);
    sendFrameUpdate();
}

void PlayerCharacterMovieClip::sendFrameUpdate() {
    dispatchEventWith(EventNames::FRAME_UPDATE);
}

bool PlayerCharacterMovieClip::setTint(std::uint32_t rgb) {
    setColor(rgb);
    return true;
}

PlayerCountingClip::PlayerCountingClip(std::shared_ptr<platform::Texture> texture)
    : platform::Image(std::move(texture)) {}

void PlayerCountingClip::advanceTime(double) {
    // Ignores the seconds and stops at 150, so further advances leave the clip complete.
    if (playing_ && count_ < STEPS)
        ++count_;
}

void PlayerCountingClip::gotoAndPlay(int frame) {
    count_ = frame;
    playing_ = true;
}

void PlayerCountingClip::gotoAndStop(int frame) {
    count_ = frame;
    playing_ = false;
}

} // namespace game
