#pragma once

#include "NameTable.hpp"
#include "PetRig.hpp"

#include <optional>
#include <string>

namespace assetgen {

// How a picture of the table draws its pet: the pose, where its feet are and at what size.
struct PlacedPet {
    PetPose pose;
    double feetX = 0;
    double feetY = 0;
    double scale = 1;

    double headX() const { return feetX + pose.headX * scale; }
    double headY() const { return feetY + pose.headY * scale; }
    double headRadius() const { return PetRig::HEAD_RADIUS * scale; }
};

struct HeadCircle {
    double x = 0;
    double y = 0;
    double radius = 0;
    double up = 0; // where the top of the head points: radians clockwise from up
};

// One rule for the painter and for the record of where the heads are, so that a hat laid
// where the game puts it lands on the drawn head.
class PetPlacement {
public:
    // The award screen's hat pictures: the point of the picture that sits on a head, and
    // the size the hats are drawn at there (the pets' own hats scaled with the pet).
    static constexpr double AWARD_HAT_ANCHOR_X = 110;
    static constexpr double AWARD_HAT_ANCHOR_Y = 105;
    static constexpr double AWARD_PET_SCALE = 1.5;
    static constexpr double AWARD_HAT_SCALE = AWARD_PET_SCALE / PetRig::BODY_SCALE;

    // Upright and still: the last frame of the landing.
    static PetPose standing();
    // Empty for a picture that shows no whole pet.
    static std::optional<PlacedPet> of(const TextureEntry& entry, int frame);
    // The head of a picture that wears a hat somewhere in the game, in units from the
    // picture's corner; empty for any other picture.
    static std::optional<HeadCircle> headOf(const TextureEntry& entry, int frame);
    // The cannon's head pictures: the head's radius for a picture of that size.
    static double cannonHeadRadius(double width, double height);
};

} // namespace assetgen
