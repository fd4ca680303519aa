/*
 * Works out from a frame number alone how the pet is posed and where a hat sits on its head. The
 * number is split into a clip state and a step, and formulas then set body, head and limbs. A pose
 * gives the point near the top of the head, and hatAnchor chains these steps and converts the
 * result into frame units. Nothing is stored between calls, so the same frame gives the same pose
 * each time.
 */
#include "PetRig.hpp"

#include <cmath>

namespace assetgen {

PetPose PetRig::pose(int frame) {
    PetPose p;
    // Clip order: running 15, take-off 8, fly end 10, sliding 8, boost 24, landing 14, death 1.
    static const int lengths[] = {15, 8, 10, 8, 24, 14, 1};
    // Take whole clips off the frame number until the rest fits: frame 30 loses 15 and 8 and
    // becomes step 7 of FlyEnd. Stopping at 6 keeps larger numbers in Death.
    int state = 0;
    int step = frame;
    while (state < 6 && step >= lengths[state]) {
        step -= lengths[state];
        ++state;
    }
    p.state = static_cast<PetPose::State>(state);
    p.step = step;
    const double t = static_cast<double>(step) / lengths[state];
    switch (p.state) {
    case PetPose::State::Running: {
        const double phase = 2 * M_PI * t;
        p.legSwing = std::sin(phase);
        p.bodyY = -28 - 2.5 * std::abs(std::cos(phase));
        p.headY = -54 - 3 * std::abs(std::cos(phase));
        p.headAngle = 0.05 * std::sin(phase);
        p.bodyAngle = 0.08;
        break;
    }
    case PetPose::State::FlyStart:
        p.bodyY = -30 - 4 * t;
        p.headY = -56 - 4 * t;
        p.bodyAngle = -0.1 * t;
        p.armLift = t;
        p.legSwing = -0.6 * t;
        // The game adds the take-off's flames from its last frame on.
        break;
    case PetPose::State::FlyEnd:
        p.bodyY = -32 + 2 * t;
        p.headY = -58 + 2 * t;
        p.bodyAngle = 0.1 * t;
        p.armLift = 1 - 0.5 * t;
        p.legSwing = 0.3 * std::sin(M_PI * t);
        break;
    case PetPose::State::Sliding: {
        const double wobble = std::sin(2 * M_PI * t);
        p.bodyX = -4;
        p.bodyY = -20;
        p.bodyAngle = 0.55;
        p.headX = 10;
        p.headY = -40 - wobble;
        p.headAngle = 0.35;
        p.legSwing = 1;
        p.squash = 0.9;
        break;
    }
    case PetPose::State::Boost: {
        const double phase = 2 * M_PI * t * 3;
        p.bodyY = -30 + std::sin(phase);
        p.headX = 8;
        p.headY = -54 + std::sin(phase);
        p.bodyAngle = -0.25;
        p.headAngle = -0.15;
        p.armLift = 1;
        p.legSwing = -0.8;
        p.flames = true;
        break;
    }
    case PetPose::State::Landing: {
        // The squat is over once t reaches 0.625, so steps 9 to 13 of the 14 stand upright.
        const double squat = std::sin(M_PI * std::min(1.0, t * 1.6));
        p.bodyY = -28 + 6 * squat;
        p.headY = -54 + 9 * squat;
        p.squash = 1 - 0.18 * squat;
        p.armLift = 0.6 * (1 - t);
        break;
    }
    case PetPose::State::Death:
        p.bodyAngle = 1.2;
        p.bodyY = -18;
        p.headX = 16;
        p.headY = -30;
        p.headAngle = 1.0;
        break;
    }
    return p;
}

void PetRig::headTop(const PetPose& p, double& x, double& y) {
    x = p.headX + std::sin(p.headAngle) * HEAD_RADIUS * 0.72;
    y = p.headY - std::cos(p.headAngle) * HEAD_RADIUS * 0.72;
}

void PetRig::hatAnchor(int frame, double& x, double& y, double& angle) {
    const PetPose p = pose(frame);
    angle = p.headAngle;
    headTop(p, x, y);
    // Scaling happens around the feet before the pivot is added: at frame 78 the head top (4,
    // -66.24) lands at about (39.6, 20.4).
    x = PIVOT_X + x * BODY_SCALE;
    y = PIVOT_Y + y * BODY_SCALE;
}

} // namespace assetgen
