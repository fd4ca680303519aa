#include "messages/PausingInstructionsMessageContainer.hpp"

#include "GameAudio.hpp"
#include "engine/constants/SoundNames.hpp"
#include "messages/PlayPauseHold.hpp"

namespace game {

void PausingInstructionsMessageContainer::animateIn() {
    InstructionsMessageContainer::animateIn();
    onPauseGame();
}

void PausingInstructionsMessageContainer::onPauseGame() {
    if (holdsPause_ || isDisposed()) {
        return;
    }
    holdsPause_ = true;
    PlayPauseHold::hold();
    if (playsPauseSound()) {
        GameAudio::playSfxByName(SoundNames::sfx_pause, 1);
    }
    GameAudio::quietLoopsTutorial(true);
}

void PausingInstructionsMessageContainer::onResumeGame(int delayTime, bool resume) {
    if (!holdsPause_) {
        return;
    }
    holdsPause_ = false;
    GameAudio::quietLoopsTutorial(false);
    PlayPauseHold::release(resume, delayTime);
}

void PausingInstructionsMessageContainer::onAnimateOutComplete() {
    onResumeGame();
    InstructionsMessageContainer::onAnimateOutComplete();
}

void PausingInstructionsMessageContainer::dispose() {
    // Torn down with its scene before its exit ended: no flip is left for a later play.
    onResumeGame(0, false);
    InstructionsMessageContainer::dispose();
}

} // namespace game
