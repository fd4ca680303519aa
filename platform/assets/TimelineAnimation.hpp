#pragma once

#include "platform/assets/TimelineAnimationData.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// One instance of a timeline animation: the shared frames and a playhead of its own.
// Copying makes another instance at the same frame. The playhead never moves by itself;
// players step it with gotoAndStop.
class TimelineAnimation {
public:
    explicit TimelineAnimation(std::shared_ptr<const TimelineAnimationData> data);

    const std::string& name() const { return data_->name(); }
    int frameCount() const { return data_->frameCount(); }
    // 1 to frameCount().
    int currentFrame() const { return currentFrame_; }
    bool isPlaying() const { return playing_; }

    // Clamps to the first and last frame, and stops.
    void gotoAndStop(int frame);
    void stop() { playing_ = false; }

    // The part at the current frame; none when it is absent there or unknown.
    std::optional<TimelinePart> part(const std::string& name) const;
    std::vector<std::string> partNames() const { return data_->partNames(); }
    const std::shared_ptr<const TimelineAnimationData>& data() const { return data_; }

private:
    std::shared_ptr<const TimelineAnimationData> data_;
    int currentFrame_ = 1;
    bool playing_ = true;
};

} // namespace platform
