#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A frame-sequence clip: an image that shows one texture of a list after another at a
// fixed rate, driven by advanceTime. Frames count from 0. A clip that does not loop
// stops on its last frame once that frame's time has passed, becomes complete and
// sends Event::COMPLETE; a looping clip wraps around and never completes.
//
// Frame actions run when playback enters their frame during advanceTime (jumps do not
// run them). An action may pause or stop the clip, jump, or replace or clear any action,
// its own included; playback stops moving in the advance in which the clip is paused.
class MovieClip : public Image, public Animatable {
public:
    explicit MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12.0);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int lastFrame() const { return numFrames() - 1; }
    int currentFrame() const { return currentFrame_; }
    // Shows the frame without changing whether the clip plays.
    void setCurrentFrame(int frame);
    double fps() const { return fps_; }
    void setFps(double fps);
    bool loop() const { return loop_; }
    void setLoop(bool value) { loop_ = value; }
    bool isPlaying() const { return playing_; }
    bool isComplete() const { return !loop_ && !playing_ && complete_; }

    void play();
    void pause() { playing_ = false; }
    // Pauses and goes back to frame 0.
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

    // Attaches `action` to a frame; an empty function detaches it.
    void setFrameAction(int frame, std::function<void()> action);

    void advanceTime(double seconds) override;
    void dispose() override;

private:
    void showFrame(int frame);
    void runAction(int frame);

    std::vector<std::shared_ptr<Texture>> frames_;
    std::vector<std::shared_ptr<std::function<void()>>> actions_;
    double fps_;
    double frameDuration_;
    double currentTime_ = 0.0; // time into the current frame
    int currentFrame_ = 0;
    bool loop_ = true;
    bool playing_ = true;
    bool complete_ = false;
};

} // namespace platform
