#pragma once

#include "QuietLoopsHold.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "messages/PlayPauseHold.hpp"

namespace game {

// An instruction message over a running play: it stops the play and quiets the play's
// loops when it comes up, and lets the play run again 500 ms after its exit. Torn down
// any other way, it gives the loops back and leaves the in-play flag as it is.
class PausingInstructionsMessageContainer : public InstructionsMessageContainer {
public:
    using InstructionsMessageContainer::InstructionsMessageContainer;

    void animateIn() override;
    void dispose() override;
    bool isGamePaused() const { return pause_.held(); }

protected:
    void onAnimateOutComplete() override;
    // Stops the play once per message.
    void onPauseGame();
    // Lets it go once; `resume` false leaves the in-play flag as it is.
    void onResumeGame(int delayTime = 500, bool resume = true);
    virtual bool playsPauseSound() const { return true; }

private:
    // Taken by the entrance; whatever way the message goes gives them back.
    PlayPauseHold pause_;
    QuietLoopsHold quiet_;
};

} // namespace game
