/*
 * Adapts a timeline animation of any fitting type to IMovieClipSource by forwarding each call to a
 * shared timeline object. A null timeline is accepted: it reports zero frames, ignores seeks and
 * stops, and has no parts. A part the timeline lacks comes back as an empty optional as well, so
 * callers handle both cases the same way.
 */
#pragma once

#include "animation/interfaces/IMovieClipSource.hpp"

#include <memory>
#include <utility>

namespace game {

// Presents any timeline animation type with frameCount(), gotoAndStop(frame), stop() and
// part(name) -> optional part with `matrix` and `alpha` as a player source.
template <class Timeline> class TimelineSource : public IMovieClipSource {
public:
    explicit TimelineSource(std::shared_ptr<Timeline> animation)
        : timeline_(std::move(animation)) {}

    int getTotalFrames() const override { return timeline_ ? timeline_->frameCount() : 0; }
    void gotoAndStop(int frame) override {
        if (timeline_) {
            timeline_->gotoAndStop(frame);
        }
    }
    void stop() override {
        if (timeline_) {
            timeline_->stop();
        }
    }
    std::optional<MovieClipPart> getPart(const std::string& name) const override {
        if (!timeline_) {
            return std::nullopt;
        }
        const auto part = timeline_->part(name);
        if (!part) {
            return std::nullopt;
        }
        return MovieClipPart{part->matrix, part->alpha};
    }
    const std::shared_ptr<Timeline>& animation() const { return timeline_; }

private:
    std::shared_ptr<Timeline> timeline_;
};

// Deduces the timeline type from the argument. A null animation still yields a non-null source, so
// callers that need to see the failure must test before wrapping.
template <class Timeline>
std::shared_ptr<IMovieClipSource> makeTimelineSource(std::shared_ptr<Timeline> animation) {
    return std::make_shared<TimelineSource<Timeline>>(std::move(animation));
}

} // namespace game
