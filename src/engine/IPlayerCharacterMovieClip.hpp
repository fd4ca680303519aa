#pragma once

#include "platform/display/DisplayObject.hpp"

#include <memory>

namespace game {

// What the pet drives of the clip of its current state.
class IPlayerCharacterMovieClip {
public:
    virtual ~IPlayerCharacterMovieClip() = default;
    virtual int currentFrame() const = 0;
    virtual bool isComplete() const = 0;
    virtual void advanceTime(double seconds) = 0;
    virtual void play() = 0;
    virtual void gotoAndPlay(int frame) = 0;
    virtual void gotoAndStop(int frame) = 0;
    // Sends "frame_update" now, as after a frame it advanced.
    virtual void sendFrameUpdate() = 0;
    // Tints the clip; false for a clip that cannot be tinted.
    virtual bool setTint(std::uint32_t rgb) = 0;
    // The clip as a display object, to add to the pet and to listen to.
    virtual std::shared_ptr<platform::DisplayObject> display() = 0;
};

} // namespace game
