/*
 * Plays a list of textures as an animation by showing one after another as time is fed in through
 * advanceTime(). Time gathers in currentTime_ and is spent one frame duration at a time; each
 * frame entered this way runs its action. Jumps made through the goto methods or setCurrentFrame()
 * show a frame without running its action. A clip that does not loop ends on its last frame and
 * sends COMPLETE.
 */
#include "platform/display/MovieClip.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)),
      actions_(frames_.size()), fps_(fps > 0.0 ? fps : 12.0), frameDuration_(1.0 / fps_) {}

void MovieClip::setFps(double fps) {
    if (fps > 0.0 && std::isfinite(fps)) {
        fps_ = fps;
        frameDuration_ = 1.0 / fps;
    }
}

void MovieClip::showFrame(int frame) {
    if (frames_.empty()) {
        return;
    }
    currentFrame_ = std::clamp(frame, 0, lastFrame());
    setTexture(frames_[static_cast<std::size_t>(currentFrame_)], true);
}

void MovieClip::setCurrentFrame(int frame) {
    showFrame(frame);
    currentTime_ = 0.0;
    complete_ = false;
}

void MovieClip::play() {
    // A clip merely paused keeps its frame and time and goes on from there.
    if (!playing_ && complete_ && !loop_) {
        // Played through: start over, as a new run.
        complete_ = false;
        currentTime_ = 0.0;
        showFrame(0);
    }
    playing_ = true;
}

void MovieClip::stop() {
    playing_ = false;
    complete_ = false;
    currentTime_ = 0.0;
    showFrame(0);
}

void MovieClip::gotoAndPlay(int frame) {
    setCurrentFrame(frame);
    playing_ = true;
}

void MovieClip::gotoAndStop(int frame) {
    setCurrentFrame(frame);
    playing_ = false;
}

void MovieClip::setFrameAction(int frame, std::function<void()> action) {
    if (frame < 0 || frame >= numFrames()) {
        return;
    }
    actions_[static_cast<std::size_t>(frame)] =
        action ? std::make_shared<std::function<void()>>(std::move(action)) : nullptr;
}

void MovieClip::runAction(int frame) {
    // Held, so the action may clear itself while it runs.
    std::shared_ptr<std::function<void()>> action = actions_[static_cast<std::size_t>(frame)];
    if (action) {
        (*action)();
    }
}

void MovieClip::advanceTime(double seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!playing_ || frames_.empty() || !(seconds > 0.0)) {
        return;
    }
    // Keeps the clip alive should an action release its last owner.
    auto self = weak_from_this().lock();
    currentTime_ += seconds;
    // A step far longer than the clip plays through at most a few rounds.
    int guard = numFrames() * 4 + 4;
    // At 10 frames a second, a step of 0.25 from frame 0 enters frames 1 and 2 and leaves about
    // 0.05 for the next call.
    while (playing_ && currentTime_ >= frameDuration_ && guard-- > 0) {
        if (currentFrame_ == lastFrame()) {
            if (!loop_) {
                // The last frame has had its full duration by now; surplus time is dropped.
                currentTime_ = frameDuration_;
                // The state is final before the event goes out, so a listener calling play()
                // starts a new run from frame 0.
                playing_ = false;
                complete_ = true;
                dispatchEventWith(Event::COMPLETE);
                return;
            }
            currentTime_ -= frameDuration_;
            showFrame(0);
        } else {
            currentTime_ -= frameDuration_;
            showFrame(currentFrame_ + 1);
        }
        const int entered = currentFrame_;
        runAction(entered);
        if (currentFrame_ != entered) {
            // The action jumped; the jump decides where time starts.
            return;
        }
    }
    if (guard <= 0) {
        // Drops the whole frames still owed and keeps the remainder, so a huge step does not carry
        // over into later calls.
        currentTime_ = std::fmod(currentTime_, frameDuration_);
    }
}

void MovieClip::dispose() {
    if (isDisposed()) {
        return;
    }
    // Lets go of whatever the actions captured.
    std::fill(actions_.begin(), actions_.end(), nullptr);
    playing_ = false;
    Image::dispose();
}

} // namespace platform
