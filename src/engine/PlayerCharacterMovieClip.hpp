#pragma once

#include "engine/IPlayerCharacterMovieClip.hpp"
#include "platform/display/MovieClip.hpp"

namespace game {

// A frame clip of a pet state at 30 frames per second. After every advance in which it
// was playing it sends "frame_update".
class PlayerCharacterMovieClip : public platform::MovieClip, public IPlayerCharacterMovieClip {
public:
    static constexpr double FPS = 30;

    PlayerCharacterMovieClip(std::vector<std::shared_ptr<platform::Texture>> frames, bool looping);

    int currentFrame() const override { return platform::MovieClip::currentFrame(); }
    bool isComplete() const override { return platform::MovieClip::isComplete(); }
    void advanceTime(double seconds) override;
    void play() override { platform::MovieClip::play(); }
    void gotoAndPlay(int frame) override { platform::MovieClip::gotoAndPlay(frame); }
    void gotoAndStop(int frame) override { platform::MovieClip::gotoAndStop(frame); }
    void sendFrameUpdate() override;
    bool setTint(std::uint32_t rgb) override;
    std::shared_ptr<platform::DisplayObject> display() override { return shared_from_this(); }
};

// The clip of the DEATH state when no explosion art is wired in: it shows its one
// picture and completes on its STEPS-th advance while playing.
class PlayerCountingClip : public platform::Image, public IPlayerCharacterMovieClip {
public:
    static constexpr int STEPS = 150;

    explicit PlayerCountingClip(std::shared_ptr<platform::Texture> texture);

    int currentFrame() const override { return count_; }
    bool isComplete() const override { return count_ == STEPS; }
    void advanceTime(double seconds) override;
    void play() override {}
    void gotoAndPlay(int frame) override;
    void gotoAndStop(int frame) override;
    void sendFrameUpdate() override {}
    bool setTint(std::uint32_t) override { return false; }
    std::shared_ptr<platform::DisplayObject> display() override { return shared_from_this(); }

private:
    int count_ = 0;
    bool playing_ = true;
};

} // namespace game
