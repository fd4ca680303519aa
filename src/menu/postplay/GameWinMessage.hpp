#pragma once

#include "menu/postplay/GameWinPanel.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"

#include <memory>

namespace game {

// The once-only thanks for completing every sub-quest of the game, over the post-play
// screens. Closing it with Next sets tut6. It takes no entry on the navigation stack.
class GameWinMessage : public platform::DisplayObjectContainer {
public:
    GameWinMessage();
    void animateIn();
    void onContinueTap();

    // Due on an award screen while every sub-quest is complete and the message unseen.
    static bool isDue();

    std::shared_ptr<platform::Quad> background;
    std::shared_ptr<GameWinPanel> panel;
    double fittedScale = 1;
};

} // namespace game
