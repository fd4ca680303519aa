/*
 * Works out the pose, the feet's position and the scale of a pet for each style that shows a whole
 * one. Some styles fix the feet, while others fix the top of the head, where a hat will rest, and
 * solve back to the feet. The head circle is derived from the same placement, so it follows the
 * drawing when a pose or scale changes.
 */
#include "PetPlacement.hpp"

#include "messages/AwardedPetHatPlaces.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// The shop's portraits carry the hat's anchor at this point; their pets are drawn at the
// play's size, for which the hats are made.
constexpr double PORTRAIT_HAT_X = 37;
constexpr double PORTRAIT_HAT_Y = 61.5;
constexpr double PORTRAIT_SCALE = PetRig::BODY_SCALE;

// The head top is measured from the feet in pose units, so the feet go to the target minus the
// scaled offset. A top of (2, -50) at scale 0.5 with target (37, 61.5) puts them at (36, 86.5).
// The head angle must be set before the call.
PlacedPet withHeadTopAt(PetPose pose, double scale, double x, double y) {
    double topX = 0, topY = 0;
    PetRig::headTop(pose, topX, topY);
    return {pose, x - topX * scale, y - topY * scale, scale};
}

std::optional<PlacedPet> awardPet(const std::string& pet) {
    if (const game::AwardedPetHatPlace* place = game::awardedPetHatPlace(pet)) {
        const double turn = place->degrees * M_PI / 180;
        const double ax = PetPlacement::AWARD_HAT_ANCHOR_X, ay = PetPlacement::AWARD_HAT_ANCHOR_Y;
        PetPose pose = PetPlacement::standing();
        pose.headAngle = turn;
        // Turns the hat's anchor about the picture's corner and adds the corner's place. At 0
        // degrees this is (x + ax, y + ay), at 90 degrees (x - ay, y + ax).
        return withHeadTopAt(pose, PetPlacement::AWARD_PET_SCALE,
                             place->x + ax * std::cos(turn) - ay * std::sin(turn),
                             place->y + ax * std::sin(turn) + ay * std::cos(turn));
    }
    return std::nullopt;
}

} // namespace

PetPose PetPlacement::standing() {
    PetPose pose = PetRig::pose(PetRig::LANDING_END);
    pose.armLift = 0.5;
    return pose;
}

std::optional<PlacedPet> PetPlacement::of(const TextureEntry& entry, int frame) {
    const std::string& style = entry.style;
    if (style == "pet") {
        // This is the one style whose frame number picks the pose.
        return PlacedPet{PetRig::pose(frame), PetRig::PIVOT_X, PetRig::PIVOT_Y, PetRig::BODY_SCALE};
    }
    if (style == "petpicture") {
        // a standing pet filling the picture
        const double k =
            std::min(entry.width / PetRig::FRAME_WIDTH, entry.height / PetRig::FRAME_HEIGHT);
        // k is the largest scale at which the rig's frame fits both ways. Half the space left over
        // centres it, and the 4 moves the pet slightly to the right.
        return PlacedPet{standing(),
                         (entry.width - PetRig::FRAME_WIDTH * k) / 2 + (PetRig::PIVOT_X + 4) * k,
                         (entry.height - PetRig::FRAME_HEIGHT * k) / 2 + PetRig::PIVOT_Y * k, k};
    }
    if (style == "portrait") {
        PetPose pose = standing();
        pose.armLift = 0.4;
        return withHeadTopAt(pose, PORTRAIT_SCALE, PORTRAIT_HAT_X, PORTRAIT_HAT_Y);
    }
    if (style == "awardpet") {
        return awardPet(entry.text);
    }
    return std::nullopt;
}

double PetPlacement::cannonHeadRadius(double width, double height) {
    // A 52 by 80 picture gives 52 / 2 / 1.3 = 20.
    return std::min(width, height) / 2 / 1.3;
}

std::optional<HeadCircle> PetPlacement::headOf(const TextureEntry& entry, int frame) {
    if (entry.style == "cannonhead") {
        // drawn turned, its top towards the muzzle
        return HeadCircle{entry.width / 2, entry.height / 2,
                          cannonHeadRadius(entry.width, entry.height), M_PI / 2};
    }
    if (const auto pet = of(entry, frame)) {
        // The head's own turn serves as its up direction, so an upright head gives 0.
        return HeadCircle{pet->headX(), pet->headY(), pet->headRadius(), pet->pose.headAngle};
    }
    return std::nullopt;
}

} // namespace assetgen
