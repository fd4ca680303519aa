/*
 * Checks how a play is paused and taken up again, with the real game scene and its panel. Back, P,
 * the pause button and deactivation open a panel on the holder and clear Application::inPlay at
 * once, while a resume closes the panel and sets the flag only 500 ms later. Tests therefore move
 * two things: timers.advance for the waiting flip, and run for the panel's way in and out.
 * NavigationStack holds the back key's handler, and its length shows whether back would still do
 * something.
 */
#include "PanelFixture.hpp"

#include "engine/Hud.hpp"
#include "engine/PlayTally.hpp"
#include "menu/panels/PauseButton.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "messages/PlayPauseHold.hpp"
#include "utils/NavigationStack.hpp"

#include <gtest/gtest.h>

#include <functional>

using game::Application;
using game::NavigationStack;
using game::PauseMenu;

namespace {

constexpr int KEY_P = 80;
constexpr int KEY_ESCAPE = 27;

class PauseMenuTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        scene = showGame();
        ASSERT_TRUE(scene);
        // Drops what opening the game recorded, so that saves counts only what the test itself
        // causes.
        events.clear();
    }

    // Panels are children of the holder and not of the game scene, so they are still found after
    // the scene has changed.
    std::vector<std::shared_ptr<PauseMenu>> panels() const {
        return childrenOf<PauseMenu>(*holder);
    }
    std::shared_ptr<PauseMenu> panel() const {
        auto all = panels();
        return all.empty() ? nullptr : all.back();
    }
    // The button may sit in the scene or in the Hud, so the Hud is searched when the scene has
    // none. Gives null when neither has it.
    std::shared_ptr<game::PauseButton> pauseButton() const {
        auto found = childrenOf<game::PauseButton>(*scene);
        if (found.empty() && game::Hud::instance) {
            found = childrenOf<game::PauseButton>(*game::Hud::instance);
        }
        return found.empty() ? nullptr : found.back();
    }

    std::shared_ptr<game::GameScene> scene;
};

TEST_F(PauseMenuTest, TheBackKeyOpensThePanelAndPausesAtOnce) {
    ASSERT_EQ(NavigationStack::getLength(), 1);
    NavigationStack::triggerLast();
    EXPECT_FALSE(Application::inPlay);
    ASSERT_EQ(panels().size(), 1u);
    // Triggering a handler takes it off the stack, so the length goes from 1 to 0 until a resume
    // pushes it again.
    EXPECT_EQ(NavigationStack::getLength(), 0);
}

TEST_F(PauseMenuTest, ResumeFlipsBackOnly500MsLaterAndPushesThePauseHandler) {
    NavigationStack::triggerLast();
    touchAt(20, 20); // beside the panel
    EXPECT_TRUE(panel()->isClosing());
    EXPECT_EQ(NavigationStack::getLength(), 1);
    // Steps of 499 and 1 pin the flip to 500 ms: a flip that came earlier would fail the first
    // check, a later one the second.
    timers.advance(499);
    EXPECT_FALSE(Application::inPlay);
    timers.advance(1);
    EXPECT_TRUE(Application::inPlay);
    run(0.4);
    EXPECT_TRUE(panels().empty()) << "the panel took itself off after its exit";
}

// In the half second after a resume the button, P and back open nothing (the play is still
// stopped), but back keeps its handler; the app going to the background pauses the play
// rather than let the waiting flip start it unseen.
TEST_F(PauseMenuTest, WhileTheResumeWaitsOnlyDeactivationOpensAPanel) {
    auto button = pauseButton();
    ASSERT_TRUE(button);
    tap(*button);
    ASSERT_EQ(panels().size(), 1u);
    panel()->onResume();
    // Long enough for the panel to leave, so a panel found from here on is a new one.
    run(0.4);
    ASSERT_TRUE(panels().empty());

    // The count is compared before and after, because a triggered handler leaves the stack and has
    // to be put back.
    const int handlers = NavigationStack::getLength();
    tap(*button);
    stage->dispatchKeyDown(KEY_P);
    NavigationStack::triggerLast();
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(NavigationStack::getLength(), handlers) << "back pauses again once the play runs";

    game::dispatchBroadcastEvent(game::ApplicationEvent(game::ApplicationEvent::DEACTIVATE));
    EXPECT_EQ(panels().size(), 1u);
    // Goes well past the 500 ms, so a flip that was still waiting would have started the play by
    // now.
    timers.advance(2000);
    EXPECT_FALSE(Application::inPlay) << "the waiting flip was dropped";
}

// Back while the play is stopped by something other than the panel does nothing now, and
// back pauses again once the play runs.
TEST_F(PauseMenuTest, BackOnAStoppedPlayKeepsThePauseHandler) {
    // One way of stopping a play without an open panel that takes back, and the way to get it
    // running again.
    struct Case {
        const char* name;
        std::function<void()> stop;
        std::function<void()> runAgain;
    };
    // Lives outside the table because one row's stop fills it and its runAgain releases it, and
    // the hold has to last in between.
    game::PlayPauseHold help;
    for (const Case& row : {Case{"the resume window",
                                 [&] {
                                     NavigationStack::triggerLast();
                                     panel()->onResume();
                                 },
                                 [&] { timers.advance(500); }},
                            Case{"a help held up", [&] { help = game::PlayPauseHold::take(); },
                                 [&] {
                                     // Releasing the hold does not start the play at once either,
                                     // so the same 500 ms have to pass.
                                     help.release(true);
                                     timers.advance(500);
                                 }}}) {
        SCOPED_TRACE(row.name);
        // Lets the panel closed at the end of the row before leave, so that it is not counted in
        // this one.
        run(1);
        row.stop();
        ASSERT_FALSE(Application::inPlay);
        // Not zero in the first row, where the resumed panel is still on its way out. That is why
        // the checks below compare with this count and not with a fixed number.
        const int before = static_cast<int>(panels().size());
        const int handlers = NavigationStack::getLength();
        ASSERT_GT(handlers, 0);
        // Pressed twice, since the second press shows that the first one put the handler back.
        for (int press = 0; press < 2; ++press) {
            NavigationStack::triggerLast();
        }
        EXPECT_EQ(static_cast<int>(panels().size()), before);
        EXPECT_EQ(NavigationStack::getLength(), handlers);
        row.runAgain();
        ASSERT_TRUE(Application::inPlay);
        NavigationStack::triggerLast();
        EXPECT_EQ(static_cast<int>(panels().size()), before + 1) << "back pauses";
        // Leaves the play running for the next row.
        panel()->onResume();
        timers.advance(500);
    }
}

// A resume still waiting belongs to the play it was asked for: what ends or replaces that
// play drops it, so it never stops the next play.
TEST_F(PauseMenuTest, AWaitingResumeDiesWithItsPlay) {
    // The step taken while a resume waits, and whether a play should be running once the wait is
    // long over.
    struct Case {
        const char* name;
        std::function<void()> then;
        bool inPlayAfter;
    };
    for (const Case& row : {Case{"a new play at once", [&] { holder->showGameScene(); }, true},
                            Case{"Home, then a play",
                                 [&] {
                                     holder->showMainMenuScene();
                                     holder->showGameScene();
                                 },
                                 true},
                            Case{"Home alone", [&] { holder->showMainMenuScene(); }, false},
                            Case{"the tally", [] { game::PlayTally::tally(1, 1); }, false}}) {
        SCOPED_TRACE(row.name);
        // A row that ends on the main menu leaves no game scene, so the next one starts its own.
        if (!std::dynamic_pointer_cast<game::GameScene>(game::MainScene::currentScene())) {
            holder->showGameScene();
        }
        ASSERT_TRUE(Application::inPlay);
        NavigationStack::triggerLast();
        panel()->onResume();
        // 300 of the 500 ms are gone when the row's step comes, which leaves 200. The 1000 after
        // it run past that, so a flip that survived would show as a wrong inPlay.
        timers.advance(300);
        row.then();
        timers.advance(1000);
        EXPECT_EQ(Application::inPlay, row.inPlayAfter);
        // Rows that end with the play stopped are toggled back, because the next row begins by
        // asserting a running play.
        if (!Application::inPlay) {
            Application::togglePause();
        }
        run(0.5);
    }
}

TEST_F(PauseMenuTest, PThenPResumesAndAThirdPressDuringTheExitRearmsTheFlip) {
    stage->dispatchKeyDown(KEY_P);
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_FALSE(panel()->isClosing()) << "the opening press does not reach the new panel";
    EXPECT_FALSE(Application::inPlay);

    // Escape sets the flip for 500. The P at 200 sets it anew, for 700, so 499 more reaches 699
    // with the play still stopped, and the last step of 1 starts it.
    stage->dispatchKeyDown(KEY_ESCAPE);
    EXPECT_TRUE(panel()->isClosing());
    timers.advance(200);
    stage->dispatchKeyDown(KEY_P);
    timers.advance(499);
    EXPECT_FALSE(Application::inPlay) << "the first scheduled flip was cancelled";
    timers.advance(1);
    EXPECT_TRUE(Application::inPlay);
    // The flip is a toggle, so a second one left waiting would stop the play again.
    timers.advance(5000);
    EXPECT_TRUE(Application::inPlay) << "flipped once";
}

TEST_F(PauseMenuTest, TheBackKeyWhileOpenDoesNothing) {
    // Opened by the button and not by back, so the handler is still on the stack and can be
    // triggered while the panel is up.
    tap(*pauseButton());
    ASSERT_EQ(NavigationStack::getLength(), 1) << "the button leaves the handler there";
    NavigationStack::triggerLast();
    EXPECT_EQ(panels().size(), 1u);
    EXPECT_FALSE(panel()->isClosing());
    EXPECT_FALSE(Application::inPlay);
}

TEST_F(PauseMenuTest, DeactivationDuringAPlayOpensThePanel) {
    game::dispatchBroadcastEvent(game::ApplicationEvent(game::ApplicationEvent::DEACTIVATE));
    EXPECT_EQ(panels().size(), 1u);
    EXPECT_FALSE(Application::inPlay);
}

TEST_F(PauseMenuTest, RestartFlipsAtOnceAndLeavesOnePauseHandler) {
    const int plays = Application::gamePlays;
    NavigationStack::triggerLast();
    // Gives the panel time to come in, so that the tap meets the button where it comes to rest.
    run(0.7);
    tap(*panel()->restartButton);
    EXPECT_TRUE(Application::inPlay);
    EXPECT_TRUE(tracked("event game restart"));
    // A restart is not counted as a finished play and saves nothing, unlike quitting.
    EXPECT_EQ(Application::gamePlays, plays);
    EXPECT_EQ(saves(), 0);
    ASSERT_EQ(NavigationStack::getLength(), 1);
    EXPECT_EQ(game::MainScene::currentScene(), scene) << "the same scene, started over";
    // Nothing may be left waiting here: a late flip would stop the play that has just been
    // restarted.
    timers.advance(1000);
    EXPECT_TRUE(Application::inPlay);

    run(0.4);
    NavigationStack::triggerLast();
    EXPECT_EQ(panels().size(), 1u) << "the back key pauses the restarted play";
    EXPECT_FALSE(Application::inPlay);
}

TEST_F(PauseMenuTest, QuitCountsThePlaySavesAndShowsTheMainMenuWithTheExitHandler) {
    const int plays = Application::gamePlays;
    NavigationStack::triggerLast();
    run(0.7);
    tap(*panel()->quitButton);
    // Quitting sets the flag at once, without the delay of a resume, even though no play follows.
    EXPECT_TRUE(Application::inPlay);
    EXPECT_EQ(Application::gamePlays, plays + 1);
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(mainMenus, 1);
    EXPECT_FALSE(std::dynamic_pointer_cast<game::GameScene>(game::MainScene::currentScene()));
    EXPECT_EQ(NavigationStack::getLength(), 1);
    EXPECT_FALSE(tracked("event game restart"));
    run(0.4);
    EXPECT_TRUE(panels().empty());
}

TEST_F(PauseMenuTest, ThePanelsButtonsLeaveAPanelOverAnotherSceneAlone) {
    NavigationStack::triggerLast();
    // Kept before the scene changes. The panel belongs to the holder, so it stays up over the main
    // menu and can still be tapped there.
    auto open = panel();
    holder->showMainMenuScene();
    const int plays = Application::gamePlays;
    run(0.7);
    tap(*open->quitButton);
    EXPECT_EQ(Application::gamePlays, plays);
    // The quit only closes the panel: no play is counted, and the flag stays as the pause left it.
    EXPECT_FALSE(Application::inPlay);
    EXPECT_TRUE(open->isClosing());
}

TEST_F(PauseMenuTest, ATouchOnThePanelFaceDoesNotResume) {
    NavigationStack::triggerLast();
    // Between the panel's top edge and its button row.
    touchAt(300, 200);
    EXPECT_FALSE(panel()->isClosing());
}

TEST_F(PauseMenuTest, TheSoundToggleShowsTheMuteFlagAndFlipsIt) {
    // Set before the panel opens, so that the button has to take its first look from the flag.
    Application::isMuted = true;
    NavigationStack::triggerLast();
    run(0.7);
    EXPECT_TRUE(panel()->muteButton->getIsToggled());
    tap(*panel()->muteButton);
    EXPECT_FALSE(Application::isMuted);
    EXPECT_FALSE(panel()->muteButton->getIsToggled());
    EXPECT_EQ(saves(), 1) << "a forced save";
    EXPECT_FALSE(panel()->isClosing()) << "the panel does not react to it";
}

} // namespace
