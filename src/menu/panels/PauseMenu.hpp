#pragma once

#include "QuietLoopsHold.hpp"
#include "menu/panels/AudioToggleButton.hpp"
#include "menu/panels/PanelMenu.hpp"
#include "messages/PlayPauseHold.hpp"
#include "utils/NavigationEntry.hpp"

#include <memory>

namespace game {

// The pause panel over a running play: resume, restart, the sound toggle and quit. It
// lies on the scene holder above the game scene; the play stands still because the
// panel holds the in-play flag off while it shows.
class PauseMenu : public PanelMenu {
public:
    static constexpr int RESUME_DELAY_MS = 500;

    // Build with create(): the panel listens through a weak reference to itself.
    static std::shared_ptr<PauseMenu> create();
    ~PauseMenu() override;
    // Stops the play, builds a panel, runs its entrance and adds it to the scene holder.
    // Only while a play runs; gives the panel, or none.
    static std::shared_ptr<PauseMenu> open();
    // The app going to the background during a play: whatever else holds the play still
    // (a help, the continue offer, the wait after a resume), it comes back under a panel.
    // None when a panel is up already.
    static std::shared_ptr<PauseMenu> openOnDeactivate();
    // The panel that is up and not leaving, if any.
    static std::shared_ptr<PauseMenu> showing();

    void animateIn() override;
    void onResume();
    void onRestart();
    void onQuit();
    void dispose() override;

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
    struct BackGuard;

    static std::shared_ptr<PauseMenu> show(platform::DisplayObjectContainer& holder,
                                           bool overStoppedPlay);
    void wireButtons();
    // True when the play is to run again once the wait after the resume is over.
    bool letPlayGo();
    void dropHold();
    void guardBack();
    void dropBackGuard();

    PlayPauseHold pauseHold_;
    NavigationEntry backGuard_;
    // The loops and the music stay quiet from the entrance until the exit starts, or until
    // the panel goes some other way (Home, a scene change).
    QuietLoopsHold quiet_;
    static inline std::weak_ptr<PauseMenu> showing_;
};

} // namespace game
