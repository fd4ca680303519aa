#pragma once

#include "engine/particles/PlayParticle.hpp"

namespace game {

class GroupMotion;

// Dust thrown up behind a sliding pet: rises, drifts back and fades, then falls away.
class SlideParticle : public PlayParticle {
public:
    SlideParticle();
    void init();
    void advanceTime(double seconds) override;

    int grav = 0;
    double contentWidth = 0;

protected:
    void giveBack() override;

private:
    std::shared_ptr<GroupMotion> animateOutMotion_;
};

} // namespace game
