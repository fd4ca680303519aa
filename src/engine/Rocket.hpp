#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"

#include <cstdint>
#include <memory>

namespace game {

class RocketWarningMessage;

// An enemy rocket: its mark follows the pet's height at the right edge of the screen for
// 180 steps, flashes for 30, then the missile flies into the world at that height. It
// kills the pet on a hit, counts one near miss at most, and gives up when the pet boosts
// or dies. The red rocket; BlueRocket is its faster twin.
class Rocket : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    struct Kind {
        int missileFrames;  // GameTextureListIds
        int warningTexture; // GameTextureIds
        std::uint32_t warningColor;
        double speed;  // units per flight step
        int puffEvery; // flight steps per smoke puff
    };
    static constexpr int TRACKING = 1;
    static constexpr int WARNING = 2;
    static constexpr int FLIGHT = 3;
    static constexpr int COUNT_DOWN = 180;
    static constexpr int WARNING_FRAMES = 30;

    Rocket();
    // Builds the mark and joins the game's clock; call once the rocket is owned.
    void start();
    void advanceTime(double seconds) override;
    void dispose() override;

    int state = TRACKING;
    int countDown = COUNT_DOWN;
    int passedFrames = 0;
    int frameCount = 0;
    bool closeShave = false;
    double offsetPosition = 0;
    double contentWidth = 0;
    std::shared_ptr<platform::MovieClip> missle;
    std::shared_ptr<RocketWarningMessage> message;

protected:
    explicit Rocket(const Kind& kind);

private:
    void setState(int value);
    void enterFlight();
    void fly(double seconds);
    void removeRocket();

    Kind kind_;
};

} // namespace game
