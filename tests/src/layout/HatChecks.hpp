#pragma once

#include "src/layout/ScreenChecks.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Image.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace layoutcheck {

// What the asset generator records of its pet art: where each picture that wears a hat has
// its head (a circle) and where each hat picture has ink (a box), in units from the
// picture's corner.
struct PetArt {
    struct Head {
        double x = 0, y = 0, radius = 0;
        double up = 0; // where the top points: radians clockwise from up
    };
    std::map<std::string, Head> heads;
    std::map<std::string, platform::Rectangle> hats;

    // Empty when the file is missing or unreadable.
    static PetArt load(const std::filesystem::path& file);
    bool empty() const { return heads.empty() || hats.empty(); }
};

// The name of a picture's texture, or empty.
using TextureNameOf = std::function<std::string(const platform::Image&)>;

struct WornHat {
    std::string hat;             // the hat picture's name
    std::string head;            // the picture of the pet that wears it
    platform::Rectangle hatBox;  // on stage
    platform::Rectangle headBox; // on stage
    PetArt::Head headCircle;     // in the pet picture's own units
    platform::Point hatMiddle;   // the middle of the hat's ink, in the pet picture's units
};

// Every hat on show on `stage`, with the head of the pet picture it is worn over: the
// nearest picture with a known head in the hat's own container or the one above it.
std::vector<WornHat> findWornHats(platform::DisplayObject& stage, const PetArt& art,
                                  const TextureNameOf& nameOf);

// A hat off its pet's head: the ink of the hat misses the head's box, or the middle of the
// hat is not above the middle of the head, the way its top points (a hat beside the head,
// or pulled over the face).
std::vector<Finding> checkHats(const std::vector<WornHat>& hats);

} // namespace layoutcheck
