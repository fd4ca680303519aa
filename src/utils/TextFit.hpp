#pragma once

#include "platform/display/TextField.hpp"

#include <cstddef>
#include <string_view>

namespace game {

// Puts a text that comes from outside (the saved profile) into a field so that it stays
// inside its box: without blank space at its ends, laid out as the field lays it out
// (wrapped where the field wraps), then cut at a character and ended with "..." where it
// would still reach past the box.
class TextFit {
public:
    static constexpr std::string_view ELLIPSIS = "...";
    // No box holds more than this; a longer text is cut to it before any layout, so a
    // hostile one costs no more than a few layouts of this size.
    static constexpr std::size_t MAX_BYTES = 2048;

    // Returns whether the text was cut.
    static bool fit(platform::TextField& field, std::string_view text, double maxWidth,
                    double maxHeight);
    // The field's own box as the limit: for fields that do not grow with their text.
    static bool fitToBox(platform::TextField& field, std::string_view text);
};

} // namespace game
