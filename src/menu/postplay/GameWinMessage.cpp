/*
 * Covers the screen with a dark backing and a panel fitted to it, and fades both in with sound. A
 * tap on the panel's button records the message as seen, saves, and takes it off the display; from
 * then on isDue() is false.
 */
#include "menu/postplay/GameWinMessage.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "engine/constants/SoundNames.hpp"
#include "global/FrameClock.hpp"
#include "menu/postplay/ScreenBrightness.hpp"
#include "utils/MotionUtil.hpp"

#include <algorithm>

namespace game {

GameWinMessage::GameWinMessage() {
    // Takes the touches meant for the screens beneath.
    background = std::make_shared<platform::Quad>(800, 500, 0x000000);
    background->setAlpha(0.75);
    addChild(background);
    panel = std::make_shared<GameWinPanel>();
    panel->setPosition(400, 250);
    const platform::Rectangle& bounds = getScreenBounds();
    // Shrinks to fit with 10 units spare but does not enlarge: bounds of 480 by 320 give min(1,
    // 470/720, 310/420), about 0.65.
    fittedScale = std::min({1.0, (bounds.width - 10) / GameWinPanel::WIDTH,
                            (bounds.height - 10) / GameWinPanel::HEIGHT});
    panel->setScale(fittedScale);
    addChild(panel);
    // Captures this because a shared_ptr would close a cycle through panel, button and callback.
    panel->continueButton->setOnTapped([this] { onContinueTap(); });
}

bool GameWinMessage::isDue() {
    return Application::getAllObjectivesComplete() && !Application::tut6;
}

void GameWinMessage::animateIn() {
    GameAudio::playSfxByName(SoundNames::sfx_crowd, 1);
    GameAudio::playSfxByName(SoundNames::sfx_fuelToken, 2);
    const auto self = sharedAs<GameWinMessage>();
    auto group = std::make_shared<GroupMotion>();
    group->setObject(self);
    group->add(ScreenBrightness::fade(self, 1, 0, 0.4, 0.2, Quadratic::easeOut, true));
    panel->setScale(fittedScale * 0.8);
    group->add(MotionUtil::getScale(panel, fittedScale, 0.3, &Quadratic::easeOut));
    addMotion(group);
}

void GameWinMessage::onContinueTap() {
    if (isDisposed()) {
        return;
    }
    // Keeps the message alive to the end of the method, even if the parent held the last other
    // reference.
    const auto self = shared_from_this();
    // Set before saveAll() so that the save includes it.
    Application::tut6 = true;
    Application::saveAll();
    removeMotionObject(this);
    removeFromParent(true);
}

} // namespace game
