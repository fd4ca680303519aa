#pragma once

#include "display/ImageButton.hpp"
#include "menu/postplay/GameWinIcon.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

// The panel of the game-complete message: thanks, the trophy and Next. Its pivot is the
// centre of its bounds.
class GameWinPanel : public platform::DisplayObjectContainer {
public:
    static constexpr double WIDTH = 720;
    static constexpr double HEIGHT = 420;

    GameWinPanel();

    std::shared_ptr<GameWinIcon> icon;
    std::shared_ptr<platform::TextField> titleText;
    std::shared_ptr<platform::TextField> subtitleText;
    std::shared_ptr<ImageButton> continueButton;
};

} // namespace game
