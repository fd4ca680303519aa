#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

// The medal of a sub-level whose sub-quests are all complete, with its caption
// ("4-5 All Sub-Quests Complete"). Build it with std::make_shared.
class ObjectivesCompleteMessage : public platform::DisplayObjectContainer {
public:
    ObjectivesCompleteMessage(int levelNum, int subLevelNum);

    // Hides the medal now and returns its entrance, which the caller starts.
    MotionPtr animateIn(double startDelay = 0);

    std::shared_ptr<platform::Image> medal;
    std::shared_ptr<platform::TextField> messageText;
};

} // namespace game
