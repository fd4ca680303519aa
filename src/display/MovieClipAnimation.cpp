#include "display/MovieClipAnimation.hpp"

#include <algorithm>
#include <cmath>

namespace game {

MovieClipAnimation::MovieClipAnimation(int framesPerSecond) : fps(framesPerSecond) {}

void MovieClipAnimation::addObject(const std::string& name,
                                   const std::shared_ptr<platform::DisplayObject>& object) {
    displayObjects[name] = object;
}

std::shared_ptr<platform::DisplayObject>
MovieClipAnimation::getObject(const std::string& name) const {
    const auto found = displayObjects.find(name);
    return found == displayObjects.end() ? nullptr : found->second.lock();
}

void MovieClipAnimation::setSourceMovieClip(std::shared_ptr<IMovieClipSource> animation) {
    sourceMovieClip = std::move(animation);
    passedTime = 0;
    currentFrame = 1;
    isComplete = false;
    if (sourceMovieClip) {
        sourceMovieClip->stop();
        sourceMovieClip->gotoAndStop(currentFrame);
    }
    invalidate();
}

void MovieClipAnimation::advanceTime(double seconds) {
    if (!sourceMovieClip || isComplete) {
        return;
    }
    const int totalFrames = sourceMovieClip->getTotalFrames();
    if (totalFrames < 1) {
        // Nothing to show: it is over at once.
        complete();
        return;
    }
    passedTime += seconds;
    const double frame = std::floor(fps * passedTime) + 1;
    currentFrame = frame >= totalFrames ? totalFrames : std::max(1, static_cast<int>(frame));
    sourceMovieClip->gotoAndStop(currentFrame);
    invalidate();
    if (currentFrame == totalFrames) {
        complete();
    }
}

void MovieClipAnimation::complete() {
    isComplete = true;
    if (onComplete) {
        const std::function<void()> callback = onComplete;
        callback();
    }
}

void MovieClipAnimation::invalidate() {
    if (!sourceMovieClip) {
        return;
    }
    for (const auto& [name, entry] : displayObjects) {
        const auto object = entry.lock();
        if (!object) {
            continue;
        }
        const auto part = sourceMovieClip->getPart(name);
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
