#pragma once

#include "engine/PlayerCharacterMovieClip.hpp"
#include "engine/RocketFlamesMovieClip.hpp"
#include "platform/display/ListenerToken.hpp"

#include <memory>

namespace game {

// The take-off pose. From its last frame on it shows the jetpack flames behind the pet,
// pulsing once per advance; they leave the pet with the clip.
class PlayerCharacterFlyStartMovieClip : public PlayerCharacterMovieClip {
public:
    static constexpr double FLAMES_X = 29;
    static constexpr double FLAMES_Y = 50;
    static constexpr double FLAMES_PIVOT_X = 10.5;
    static constexpr double PULSE_STEP = 0.3;

    explicit PlayerCharacterFlyStartMovieClip(
        std::vector<std::shared_ptr<platform::Texture>> frames);

    // In the pet's coordinates.
    void setFlamesPosition(double x, double y);
    void advanceTime(double seconds) override;
    void dispose() override;

    const std::shared_ptr<RocketFlamesMovieClip>& flames() const { return rocketFlames_; }

private:
    void onPlayComplete();
    void takeFlamesOff();

    std::shared_ptr<RocketFlamesMovieClip> rocketFlames_;
    double scaleOffset_ = 0;
    platform::ListenerToken removedListener_;
    platform::ListenerToken leftStageListener_;
};

} // namespace game
