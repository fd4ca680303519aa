#pragma once

#include "platform/display/Geometry.hpp"

#include <optional>
#include <string>

namespace game {

// A named part of a timeline animation in the frame shown.
struct MovieClipPart {
    platform::Matrix matrix;
    double alpha = 1;
};

// What the timeline player needs of a timeline animation.
class IMovieClipSource {
public:
    virtual ~IMovieClipSource() = default;
    virtual int getTotalFrames() const = 0;
    // Frames count from 1.
    virtual void gotoAndStop(int frame) = 0;
    virtual void stop() = 0;
    // The part at the current frame; none when it is absent there.
    virtual std::optional<MovieClipPart> getPart(const std::string& name) const = 0;
};

} // namespace game
