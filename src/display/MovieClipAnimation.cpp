/*
 * Steps a timeline source by elapsed time and mirrors its frames onto named display objects.
 * setSourceMovieClip rewinds, advanceTime turns the total time into a frame, invalidate copies
 * that frame's parts, and complete runs once the last frame has been applied. Objects are held
 * weakly, so their owners must keep them alive.
 */
#include "display/MovieClipAnimation.hpp"

#include <algorithm>
#include <cmath>

namespace game {

MovieClipAnimation::MovieClipAnimation(int framesPerSecond) : fps_(framesPerSecond) {}

void MovieClipAnimation::addObject(const std::string& name,
                                   const std::shared_ptr<platform::DisplayObject>& object) {
    displayObjects_[name] = object;
}

std::shared_ptr<platform::DisplayObject>
MovieClipAnimation::getObject(const std::string& name) const {
    const auto found = displayObjects_.find(name);
    return found == displayObjects_.end() ? nullptr : found->second.lock();
}

void MovieClipAnimation::setSourceMovieClip(std::shared_ptr<IMovieClipSource> animation) {
    sourceMovieClip_ = std::move(animation);
    passedTime_ = 0;
    currentFrame_ = 1;
    isComplete_ = false;
    if (sourceMovieClip_) {
        sourceMovieClip_->stop();
        sourceMovieClip_->gotoAndStop(currentFrame_);
    }
    invalidate();
}

void MovieClipAnimation::advanceTime(double seconds) {
    if (!sourceMovieClip_ || isComplete_) {
        return;
    }
    const int totalFrames = sourceMovieClip_->getTotalFrames();
    if (totalFrames < 1) {
        // Nothing to show: it is over at once.
        complete();
        return;
    }
    passedTime_ += seconds;
    // At 30 fps, 0.5 s gives floor(15) + 1 = frame 16.
    const double frame = std::floor(fps_ * passedTime_) + 1;
    // Compared as double before the cast, so a very long time cannot overflow int.
    currentFrame_ = frame >= totalFrames ? totalFrames : std::max(1, static_cast<int>(frame));
    sourceMovieClip_->gotoAndStop(currentFrame_);
    invalidate();
    if (currentFrame_ == totalFrames) {
        complete();
    }
}

void MovieClipAnimation::complete() {
    isComplete_ = true;
    if (onComplete_) {
        // The copy lets the callback replace onComplete_ while it runs; the flag is set first, so
        // a callback that sets a new source leaves it cleared.
        const std::function<void()> callback = onComplete_;
        callback();
    }
}

void MovieClipAnimation::invalidate() {
    if (!sourceMovieClip_) {
        return;
    }
    for (const auto& [name, entry] : displayObjects_) {
        const auto object = entry.lock();
        // The owner has dropped this object; its entry stays and is skipped.
        if (!object) {
            continue;
        }
        const auto part = sourceMovieClip_->getPart(name);
        if (!part) {
            object->setVisible(false);
            continue;
        }
        object->setVisible(true);
        // The part's translation places the object's pivot, its registration point.
        object->setTransformationMatrix(part->matrix);
        object->setPosition(part->matrix.tx, part->matrix.ty);
        object->setAlpha(part->alpha);
    }
}

} // namespace game
