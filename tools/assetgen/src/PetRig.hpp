#pragma once

namespace assetgen {

// Pose of a pet in one of its 80 animation frames, in units relative to its feet point (the
// clip's pivot, 36 x 80 inside the frame). Shared by the frame pictures and the head timeline
// so the hat sits where the head is drawn.
struct PetPose {
    enum class State { Running, FlyStart, FlyEnd, Sliding, Boost, Landing, Death };
    State state = State::Running;
    int step = 0;     // frame within its state
    double bodyX = 0; // body centre
    double bodyY = -28;
    double bodyAngle = 0; // radians, positive turns clockwise
    double headX = 4;     // head centre
    double headY = -52;
    double headAngle = 0;
    double legSwing = 0; // -1 .. 1
    double armLift = 0;  // 0 down .. 1 up
    double squash = 1;   // vertical scale of the body
    bool flames = false; // jetpack burning
};

class PetRig {
public:
    static constexpr int FRAME_COUNT = 80;
    // The last frame of the landing: the pet stands upright and still.
    static constexpr int LANDING_END = 15 + 8 + 10 + 8 + 24 + 13;
    static constexpr double FRAME_WIDTH = 80; // units
    static constexpr double FRAME_HEIGHT = 92;
    static constexpr double PIVOT_X = 36;
    static constexpr double PIVOT_Y = 80;
    static constexpr double HEAD_RADIUS = 17;
    // The frames draw the posed pet at this scale around its feet, so it stays inside the
    // 80 units above them.
    static constexpr double BODY_SCALE = 0.9;

    static PetPose pose(int frame);
    // Where the hat's anchor sits in a frame, in the frame's own units: the pet's
    // coordinates, whose pivot is the feet.
    static void hatAnchor(int frame, double& x, double& y, double& angle);
    // The top of the head of a pose at full size.
    static void headTop(const PetPose& pose, double& x, double& y);
};

} // namespace assetgen
