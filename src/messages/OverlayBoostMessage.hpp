#pragma once

#include "engine/BoostOverlay.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Quad.hpp"

#include <memory>

namespace game {

// The look of speed while the pet boosts: black bands at the top and bottom of the screen
// (laid on the current scene, above the HUD), and an effect layer in the world that the
// pet keeps still on the screen. Both kinds enter and leave the same way; the exit puts
// the pet back at its depth at once and tells the pet when the bands are out.
// Build it with std::make_shared.
class OverlayBoostMessage : public BoostOverlay, public platform::Animatable {
public:
    OverlayBoostMessage();

    void animateIn() override;
    void animateOut() override;
    bool isAnimatedOut() const override { return animatedOut_; }
    bool isAnimatingOut() const { return animatingOut_; }
    // The top band's lower edge where it stands now.
    double coveredTop() const override;
    void advanceTime(double seconds) override;
    void dispose() override;

    const std::shared_ptr<platform::Quad>& getTopBand() const { return topBand; }
    const std::shared_ptr<platform::Quad>& getBottomBand() const { return bottomBand; }
    const std::shared_ptr<platform::DisplayObjectContainer>& getEffectContainer() const {
        return effectContainer;
    }

protected:
    void onAnimateOutComplete();
    // Speed streaks down the stage, on the overlay's own clock.
    void addStreaks();

    std::shared_ptr<platform::Quad> topBand;
    std::shared_ptr<platform::Quad> bottomBand;
    std::shared_ptr<platform::Quad> whiteFlash;
    std::shared_ptr<platform::Clock> juggler = std::make_shared<platform::Clock>();
    std::shared_ptr<platform::DisplayObjectContainer> effectContainer =
        std::make_shared<platform::DisplayObjectContainer>();

private:
    bool animatingOut_ = false;
    bool animatedOut_ = false;
    double topBandY_ = 0;
    double bottomBandY_ = 0;
};

} // namespace game
