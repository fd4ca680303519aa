#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"

#include <memory>

namespace game {

class AlphaMotion;

// An 800 x 500 flash over the game scene that holds, fades out on the game's clock and
// removes itself. RedFlash and WhiteFlash only choose colour, blend, hold and fade.
class PlayFlash : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    PlayFlash(std::uint32_t color, double hold, double fade);
    ~PlayFlash() override;
    // Puts the flash on the game's clock; call once it is owned.
    void start();
    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::Quad> fill;

private:
    std::shared_ptr<AlphaMotion> fadeMotion_;
    double hold_;
    double fade_;
};

class RedFlash : public PlayFlash {
public:
    RedFlash();
};

class WhiteFlash : public PlayFlash {
public:
    WhiteFlash();
};

} // namespace game
