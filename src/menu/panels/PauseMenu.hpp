#pragma once

#include "QuietLoopsHold.hpp"
#include "menu/panels/AudioToggleButton.hpp"
#include "menu/panels/PanelMenu.hpp"

#include <memory>

namespace game {

// The pause panel over a running play: resume, restart, the sound toggle and quit. It
// lies on the scene holder above the game scene; the play stands still because the
// in-play flag is off while it shows.
class PauseMenu : public PanelMenu {
public:
    // Build with create(): the panel listens through a weak reference to itself.
    static std::shared_ptr<PauseMenu> create();
    // Flips the in-play flag off, builds a panel, runs its entrance and adds it to the
    // scene holder. Only while a play runs; gives the panel, or none.
    static std::shared_ptr<PauseMenu> open();

    void animateIn() override;
    void onResume();
    void dispose() override;
    void onRestart();
    void onQuit();

    std::shared_ptr<ImageButton> resumeButton;
    std::shared_ptr<ImageButton> restartButton;
    std::shared_ptr<AudioToggleButton> muteButton;
    std::shared_ptr<ImageButton> quitButton;

protected:
    PauseMenu();

    void onStageKeyDown(int keyCode) override;
    void onBackgroundTouch() override { onResume(); }
    void onExitStarted() override;

private:
    void wireButtons();

    // The loops and the music stay quiet from the entrance until the exit starts, or until
    // the panel goes some other way (Home, a scene change).
    QuietLoopsHold quiet_;
};

} // namespace game
