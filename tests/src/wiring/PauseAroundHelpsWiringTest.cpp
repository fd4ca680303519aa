#include "ShellFixture.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "global/InPlayFlag.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "messages/PlayPauseHold.hpp"
#include "platform/runtime/KeyCodes.hpp"

#include <functional>
#include <string>

namespace {

using game::Application;
using game::GameHooks;
using game::InPlayFlag;
using game::InstructionsMessageContainer;
using game::PauseMenu;

struct Help {
    const char* name;
    std::function<void(game::Game&)> show;
};

// The helps that come up over a running play and hold it, shown as often as asked.
const Help HELPS[] = {
    {"controls", [](game::Game& g) { g.hooks.showInstruction(GameHooks::Instruction::Controls); }},
    {"fuel", [](game::Game& g) { g.hooks.showInstruction(GameHooks::Instruction::Fuel); }},
    {"swap pets", [](game::Game& g) { g.hooks.showInstruction(GameHooks::Instruction::SwapPets); }},
    {"paw tokens",
     [](game::Game& g) {
         Application::tut3 = false;
         Application::total_coins = 10;
         g.hooks.showPawTokensInstruction();
     }},
    {"first target passed",
     [](game::Game& g) {
         Application::tut9 = false;
         g.hooks.showStageGoalPassedInstruction();
     }},
};

// Pausing around the in-play helps, through the real shell: the keys, the HUD's button, the
// Home key and the app going to the background and coming back.
class PauseAroundHelpsWiringTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        scene = startPlay();
        ASSERT_NE(scene, nullptr);
        runFrames(30);
        ASSERT_TRUE(Application::inPlay);
    }
    void TearDown() override {
        scene.reset();
        ShellFixture::TearDown();
    }

    void press(int keyCode) {
        shell->onKeyDown(keyCode);
        shell->onKeyUp(keyCode);
    }
    void tapPauseButton() { tap(*game::Hud::instance->pauseButton); }
    void tap(const platform::DisplayObject& object) {
        const platform::Rectangle box = object.getBounds(shell->stage().get());
        for (const auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
            shell->onTouch({1, phase, box.x + box.width / 2, box.y + box.height / 2});
        }
    }
    // Away from the app: no frames run there, but the runtime's timers still fire.
    void leaveAndComeBack(int awayMs = 2000) {
        shell->onDeactivate();
        timers.advance(awayMs);
        shell->onActivate();
    }

    std::vector<std::shared_ptr<PauseMenu>> panels() const {
        return childrenOf<PauseMenu>(*game::MainScene::instance());
    }
    std::shared_ptr<InstructionsMessageContainer> help() const {
        const auto shown = childrenOf<InstructionsMessageContainer>(*scene);
        return shown.empty() ? nullptr : shown.back();
    }
    // Whether the play's own clock moves over `frames` frames.
    bool playMoves(int frames = 5) {
        const double before = scene->game()->juggler->elapsedTime();
        runFrames(frames);
        return scene->game()->juggler->elapsedTime() > before;
    }
    // P, Escape and the scene's pause handler; not the back key, which closes a help, nor a
    // tap, which a shown help's backdrop takes.
    void askForPauseWithoutBack() {
        press(platform::KeyCodes::ESCAPE);
        press(platform::KeyCodes::P);
        EXPECT_FALSE(scene->onPause());
    }
    // A pause opened by Escape that Escape closes again, with the play still under it.
    void pauseAndResumeWithEscape() {
        press(platform::KeyCodes::ESCAPE);
        ASSERT_EQ(panels().size(), 1u);
        EXPECT_FALSE(playMoves(60)) << "the play runs under the panel";
        press(platform::KeyCodes::ESCAPE);
        ASSERT_TRUE(runUntil([&] { return panels().empty(); }, 60)) << "the pause did not close";
        ASSERT_TRUE(runUntil([&] { return Application::inPlay; }, 60));
        EXPECT_TRUE(playMoves());
    }

    std::shared_ptr<game::GameScene> scene;
};

// While a help holds the play, while it leaves and in the short countdown after it has
// left, the play stays stopped and no pause opens; the play runs on as scheduled, and a
// pause then opens and closes as usual.
TEST_F(PauseAroundHelpsWiringTest, NoPauseOpensWhileAHelpHoldsThePlayNorInTheCountdownAfterIt) {
    for (const Help& which : HELPS) {
        SCOPED_TRACE(which.name);
        which.show(*scene->game());
        runFrames(60);
        askForPauseWithoutBack();
        ASSERT_NE(help(), nullptr);
        EXPECT_FALSE(help()->isAnimatingOut()) << "only the back key closes a help";

        press(platform::KeyCodes::BACK);
        runFrames(5);
        ASSERT_TRUE(help() && help()->isAnimatingOut());
        askForPauseWithoutBack();
        press(platform::KeyCodes::BACK);
        tapPauseButton(); // a leaving help takes no touches
        EXPECT_TRUE(panels().empty());

        ASSERT_TRUE(runUntil([&] { return help() == nullptr; }, 120));
        ASSERT_TRUE(InPlayFlag::isResumePending()) << "the countdown runs";
        askForPauseWithoutBack();
        press(platform::KeyCodes::BACK);
        tapPauseButton();
        EXPECT_TRUE(panels().empty());
        EXPECT_FALSE(playMoves(1));

        ASSERT_TRUE(runUntil([&] { return Application::inPlay; }, 40)) << "the play resumes";
        EXPECT_TRUE(playMoves());
        EXPECT_TRUE(panels().empty()) << "no pause asked for before shows late";
        pauseAndResumeWithEscape();
        for (const auto& [way, pause] :
             {std::pair<const char*, std::function<void()>>{
                  "the back key", [&] { press(platform::KeyCodes::BACK); }},
              {"the HUD's button", [&] { tapPauseButton(); }}}) {
            pause();
            EXPECT_EQ(panels().size(), 1u) << way << " still pauses";
            press(platform::KeyCodes::ESCAPE);
            ASSERT_TRUE(runUntil([&] { return panels().empty() && Application::inPlay; }, 90));
        }
    }
}

// Leaving the app at any moment around a help: the play never runs on its own while away
// and comes back still under one pause panel, whatever held it; back reaches nothing
// beneath the panel. Once the panel is resumed, the help still up holds the play until it
// is closed, and the play then runs.
TEST_F(PauseAroundHelpsWiringTest, LeavingTheAppAroundAHelpBringsThePlayBackUnderOnePause) {
    enum class Moment { HelpShown, HelpLeaving, Countdown, Running };
    struct Case {
        const char* name;
        Moment moment;
    };
    const Case moments[] = {{"help shown", Moment::HelpShown},
                            {"help leaving", Moment::HelpLeaving},
                            {"countdown", Moment::Countdown},
                            {"running again", Moment::Running}};
    for (const Help& which : HELPS) {
        for (const Case& row : moments) {
            SCOPED_TRACE(std::string(which.name) + ", " + row.name);
            // The pet flies as the help comes up: its loop is the one to keep quiet.
            ASSERT_TRUE(game::GameAudio::playSfxJetPack());
            which.show(*scene->game());
            runFrames(60);
            ASSERT_NE(help(), nullptr);
            if (row.moment != Moment::HelpShown) {
                press(platform::KeyCodes::BACK);
                runFrames(5);
            }
            if (row.moment == Moment::Countdown || row.moment == Moment::Running) {
                ASSERT_TRUE(runUntil([&] { return help() == nullptr; }, 120));
            }
            if (row.moment == Moment::Running) {
                ASSERT_TRUE(runUntil([&] { return Application::inPlay; }, 40));
            }

            const int entries = game::NavigationStack::getLength();
            leaveAndComeBack();
            const bool helpStays = row.moment == Moment::HelpShown;
            ASSERT_EQ(panels().size(), 1u) << "one pause panel";
            EXPECT_FALSE(Application::inPlay);
            // A help coming back part-way through its exit leaves on time; the play waits.
            EXPECT_FALSE(playMoves(60)) << "the play runs under the panel";
            EXPECT_EQ(help() != nullptr, helpStays);
            press(platform::KeyCodes::BACK);
            runFrames(40);
            EXPECT_EQ(panels().size(), 1u) << "back closed the panel";
            EXPECT_EQ(help() != nullptr, helpStays) << "back reached the help beneath the panel";
            EXPECT_FALSE(playMoves(1));

            press(platform::KeyCodes::ESCAPE);
            ASSERT_TRUE(runUntil([&] { return panels().empty(); }, 60));
            // The panel's own entry went with it; a resume that lets the play run puts the
            // pause handler back.
            EXPECT_EQ(game::NavigationStack::getLength(), entries + (helpStays ? 0 : 1));
            if (helpStays) {
                EXPECT_FALSE(playMoves(90)) << "the help no longer holds the play";
                EXPECT_EQ(game::GameAudio::jetPackTransform.volume, 0)
                    << "the loops sound under the help";
                press(platform::KeyCodes::BACK);
            }
            ASSERT_TRUE(runUntil(
                [&] { return help() == nullptr && panels().empty() && Application::inPlay; }, 120));
            EXPECT_GT(game::GameAudio::jetPackTransform.volume, 0) << "the loops stay quiet";
            EXPECT_TRUE(playMoves());
            EXPECT_TRUE(panels().empty());
            pauseAndResumeWithEscape();
            game::GameAudio::stopSfxJetPack();
        }
    }
}

// The Home key around a help ends the play; the next play runs, its helps hold it and it
// pauses as usual.
TEST_F(PauseAroundHelpsWiringTest, HomeAroundAHelpLeavesTheNextPlayFree) {
    enum class Moment { HelpShown, HelpLeaving, Countdown };
    struct Case {
        const char* name;
        Moment moment;
    };
    const Case moments[] = {{"help shown", Moment::HelpShown},
                            {"help leaving", Moment::HelpLeaving},
                            {"countdown", Moment::Countdown}};
    for (const Help& which : HELPS) {
        for (const Case& row : moments) {
            SCOPED_TRACE(std::string(which.name) + ", " + row.name);
            which.show(*scene->game());
            runFrames(60);
            if (row.moment != Moment::HelpShown) {
                press(platform::KeyCodes::BACK);
                runFrames(5);
            }
            if (row.moment == Moment::Countdown) {
                ASSERT_TRUE(runUntil([&] { return help() == nullptr; }, 120));
            }
            press(platform::KeyCodes::HOME);
            scene.reset();
            scene = startPlay();
            ASSERT_NE(scene, nullptr);
            runFrames(60);
            EXPECT_TRUE(Application::inPlay);
            EXPECT_TRUE(playMoves());

            which.show(*scene->game());
            runFrames(60);
            ASSERT_NE(help(), nullptr);
            EXPECT_FALSE(playMoves()) << "the help holds the next play";
            press(platform::KeyCodes::BACK);
            ASSERT_TRUE(runUntil([&] { return help() == nullptr && Application::inPlay; }, 120));
            EXPECT_TRUE(playMoves());
            pauseAndResumeWithEscape();
        }
    }
}

// The continue offer holds the play as the helps do: leaving the app while it shows, while
// it leaves after a continue or in the countdown after it (the pet's respawn is due in
// that time), brings the play back still under one pause panel. The offer's countdown
// holds under the panel, and back declines nothing there.
TEST_F(PauseAroundHelpsWiringTest, LeavingTheAppAroundAContinueBringsThePlayBackUnderOnePause) {
    enum class Moment { OfferShown, OfferLeaving, Countdown };
    struct Case {
        const char* name;
        Moment moment;
    };
    for (const Case& row :
         {Case{"offer shown", Moment::OfferShown}, Case{"offer leaving", Moment::OfferLeaving},
          Case{"countdown", Moment::Countdown}}) {
        SCOPED_TRACE(row.name);
        // A play of its own each time: the pet made here does not live long once it runs.
        press(platform::KeyCodes::HOME);
        scene.reset();
        scene = startPlay();
        ASSERT_NE(scene, nullptr);
        auto play = scene->game();
        play->createPlayer(380, 250);
        Application::total_paws = 5;
        // As the game over does before it makes the offer.
        Application::isGameActive = false;
        play->pause();
        play->hooks.showContinueOffer();
        runFrames(60);
        const auto offer = std::dynamic_pointer_cast<game::InstructionsContinueGameMessage>(help());
        ASSERT_TRUE(offer && offer->hasContinueButton());
        if (row.moment != Moment::OfferShown) {
            tap(*offer->getBuyButton());
            runFrames(5);
        }
        if (row.moment == Moment::Countdown) {
            ASSERT_TRUE(runUntil([&] { return help() == nullptr; }, 120));
            ASSERT_TRUE(InPlayFlag::isResumePending());
        }

        const int entries = game::NavigationStack::getLength();
        leaveAndComeBack();
        ASSERT_EQ(panels().size(), 1u) << "one pause panel";
        EXPECT_FALSE(Application::inPlay);
        const double remain = offer->getRemainTime();
        EXPECT_FALSE(playMoves(60)) << "the play runs under the panel";
        EXPECT_EQ(help() != nullptr, row.moment == Moment::OfferShown);
        if (row.moment == Moment::OfferShown) {
            EXPECT_EQ(offer->getRemainTime(), remain) << "the offer counts down under the panel";
        }
        press(platform::KeyCodes::BACK);
        runFrames(40);
        EXPECT_EQ(panels().size(), 1u) << "back closed the panel";
        EXPECT_FALSE(play->isStopped()) << "back declined the offer";

        press(platform::KeyCodes::ESCAPE);
        ASSERT_TRUE(runUntil([&] { return panels().empty(); }, 60));
        EXPECT_EQ(game::NavigationStack::getLength(),
                  entries + (row.moment == Moment::OfferShown ? 0 : 1));
        if (row.moment == Moment::OfferShown) {
            EXPECT_FALSE(playMoves(30)) << "the offer no longer holds the play";
            EXPECT_LT(offer->getRemainTime(), remain) << "the offer counts down again";
            tap(*offer->getBuyButton());
        }
        ASSERT_TRUE(runUntil(
            [&] { return help() == nullptr && panels().empty() && Application::inPlay; }, 120));
        EXPECT_TRUE(Application::isGameActive);
        EXPECT_TRUE(playMoves());
        pauseAndResumeWithEscape();
    }
}

// Leaving the app while the pause panel leaves after a resume, or in the wait after it:
// one panel on return, with the play still under it.
TEST_F(PauseAroundHelpsWiringTest, LeavingTheAppInTheWaitAfterAResumeBringsBackOnePause) {
    for (const auto& [name, frames] :
         {std::pair<const char*, int>{"the panel leaving", 5}, {"after it has left", 24}}) {
        SCOPED_TRACE(name);
        press(platform::KeyCodes::ESCAPE);
        runFrames(60);
        press(platform::KeyCodes::ESCAPE);
        runFrames(frames);
        ASSERT_TRUE(InPlayFlag::isResumePending());
        leaveAndComeBack();
        ASSERT_EQ(panels().size(), 1u) << "one pause panel";
        EXPECT_FALSE(panels().front()->isClosing());
        EXPECT_FALSE(playMoves(60)) << "the play runs under the panel";
        press(platform::KeyCodes::ESCAPE);
        ASSERT_TRUE(runUntil([&] { return panels().empty() && Application::inPlay; }, 90));
        EXPECT_TRUE(playMoves());
    }
}

// A pause that came up over a help when the app came back lets go of the play however it
// is left: a restart and a new play run free, and their helps hold them as usual.
TEST_F(PauseAroundHelpsWiringTest, LeavingAPauseOverAHelpLeavesThePlayHeldByNothing) {
    for (const char* way : {"restart", "quit", "Home"}) {
        SCOPED_TRACE(way);
        HELPS[0].show(*scene->game());
        runFrames(60);
        leaveAndComeBack();
        ASSERT_EQ(panels().size(), 1u);
        runFrames(60);
        const std::string chosen = way;
        if (chosen == "restart") {
            tap(*panels().front()->restartButton);
        } else if (chosen == "quit") {
            tap(*panels().front()->quitButton);
        } else {
            press(platform::KeyCodes::HOME);
        }
        runFrames(60);
        EXPECT_EQ(game::PlayPauseHold::holders(), 0);
        if (chosen != "restart") {
            EXPECT_NE(current<game::MainMenuScene>(), nullptr);
            EXPECT_EQ(game::NavigationStack::getLength(), 1) << "only the exit is left";
            scene.reset();
            Application::gamePlays = 0; // Play goes straight to a play
            scene = startPlay();
            ASSERT_NE(scene, nullptr);
        }
        scene = current<game::GameScene>();
        ASSERT_TRUE(scene);
        runFrames(30);
        EXPECT_EQ(help(), nullptr);
        EXPECT_TRUE(Application::inPlay);
        EXPECT_TRUE(playMoves());
        HELPS[1].show(*scene->game());
        runFrames(60);
        EXPECT_FALSE(playMoves()) << "the next help holds the play";
        press(platform::KeyCodes::BACK);
        ASSERT_TRUE(runUntil([&] { return help() == nullptr && Application::inPlay; }, 120));
        EXPECT_TRUE(playMoves());
        pauseAndResumeWithEscape();
    }
}

} // namespace
