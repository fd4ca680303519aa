/*
 * Ties two holds, one on the play and one on its loops, to the message's life: the entrance takes
 * them, and the exit or disposal gives them back.
 */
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
    // A second entrance finds the hold taken and neither plays the sound nor counts again.
    if (pause_.held() || isDisposed()) {
        return;
    }
    pause_ = PlayPauseHold::take();
    if (playsPauseSound()) {
        GameAudio::playSfxByName(SoundNames::sfx_pause, 1);
    }
    quiet_ = QuietLoopsHold::take(QuietLoopsHold::Kind::LoopsOnly);
}

void PausingInstructionsMessageContainer::onResumeGame(int delayTime, bool resume) {
    if (!pause_.held()) {
        return;
    }
    quiet_.reset();
    pause_.release(resume, delayTime);
}

void PausingInstructionsMessageContainer::onAnimateOutComplete() {
    // Comes before the base completion: a disposal first would release the hold without restarting
    // the play.
    onResumeGame();
    InstructionsMessageContainer::onAnimateOutComplete();
}

void PausingInstructionsMessageContainer::dispose() {
    // Torn down with its scene before its exit ended: no flip is left for a later play.
    quiet_.reset();
    pause_.release(false);
    InstructionsMessageContainer::dispose();
}

} // namespace game
