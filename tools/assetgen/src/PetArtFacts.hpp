#pragma once

#include "NameTable.hpp"
#include "TextPainter.hpp"

#include <filesystem>

namespace assetgen {

// Where the pictures that wear hats have their heads, and where each hat picture has ink:
// a record beside the asset tree for the layout test, which checks that every hat the game
// puts on a pet sits on its head.
class PetArtFacts {
public:
    // {"heads": {name: [x, y, radius, up]}, "hats": {name: [x, y, width, height]}}, in units
    // from each picture's corner; `up` is where the top of the head points, in radians
    // clockwise from up.
    static void write(const NameTable& table, const TextPainter& text,
                      const std::filesystem::path& file);
};

} // namespace assetgen
