#pragma once

#include "platform/assets/TimelinePart.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The frames of one timeline animation, shared by all its instances and never changed.
// Frames are numbered from 1; a part absent from a frame has no entry there.
class TimelineAnimationData {
public:
    // The JSON form: {"name": ..., "frameCount": n, "parts": {"part": [[a,b,c,d,tx,ty,alpha] or
    // null, ... one per frame]}}. Without "name" the animation takes `fallbackName`.
    static std::shared_ptr<const TimelineAnimationData>
    parse(std::string_view json, const std::string& fallbackName, std::string& error);

    TimelineAnimationData(std::string name, int frameCount,
                          std::map<std::string, std::vector<std::optional<TimelinePart>>> parts);

    const std::string& name() const { return name_; }
    int frameCount() const { return frameCount_; }
    std::vector<std::string> partNames() const;
    // None when the frame is out of range, the part unknown or absent from that frame.
    std::optional<TimelinePart> part(const std::string& name, int frame) const;

private:
    std::string name_;
    int frameCount_ = 0;
    std::map<std::string, std::vector<std::optional<TimelinePart>>, std::less<>> parts_;
};

} // namespace platform
