#pragma once

#include "CannonRig.hpp"

#include <filesystem>
#include <string>

namespace assetgen {

// Writes each timeline as <Name>.json: {"name", "frameCount", "parts": {part: [frame...]}},
// a frame being [a, b, c, d, tx, ty, alpha] or null where the part is absent.
class TimelineWriter {
public:
    void write(const std::filesystem::path& dir) const;
    static std::string toJson(const Timeline& timeline);
};

} // namespace assetgen
