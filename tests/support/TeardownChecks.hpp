#pragma once

#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Stage.hpp"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// What every way out of a piece must leave behind, looked at on the running app. Each
// check gives the problems it found, worded for a failure message; none when all is well.
class TeardownChecks {
public:
    // Every object on the stage, parents before children.
    static std::vector<std::shared_ptr<platform::DisplayObject>>
    onStage(const std::shared_ptr<platform::Stage>& stage);

    // The pieces that quiet the play's sound while they stand over it: open pause panels,
    // video overlays and pausing helps that hold the play.
    static int quietingPieces(const std::shared_ptr<platform::Stage>& stage);

    // The quiet the sound is under belongs to pieces still up; with none, the music and
    // the loops play at their normal volume (the music unless muted).
    static std::vector<std::string> sound(const std::shared_ptr<platform::Stage>& stage,
                                          const platform::RecordingAudioOutput& audio);

    // Nothing disposed is still on the stage, and a video overlay stands over the rewards
    // screen that asked for it.
    static std::vector<std::string> stage(const std::shared_ptr<platform::Stage>& stage);

    // What the frame clock drives is alive, not disposed and on the stage.
    static std::vector<std::string> frameClock();

    // The pieces of the kinds that must be gone after Home, still on the stage.
    static std::vector<std::string>
    piecesLeftAfterHome(const std::shared_ptr<platform::Stage>& stage);
};

} // namespace testsupport
