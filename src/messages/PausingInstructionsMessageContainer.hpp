#pragma once

#include "messages/InstructionsMessageContainer.hpp"

namespace game {

// An instruction message over a running play: it stops the play and quiets the play's
// loops when it comes up, and lets the play run again 500 ms after its exit.
class PausingInstructionsMessageContainer : public InstructionsMessageContainer {
public:
    using InstructionsMessageContainer::InstructionsMessageContainer;

    void animateIn() override;
    void dispose() override;
    bool isGamePaused() const { return holdsPause_; }

protected:
    void onAnimateOutComplete() override;
    // Stops the play once per message.
    void onPauseGame();
    // Lets it go once; `resume` false leaves the in-play flag as it is.
    void onResumeGame(int delayTime = 500, bool resume = true);
    virtual bool playsPauseSound() const { return true; }

private:
    bool holdsPause_ = false;
};

} // namespace game
