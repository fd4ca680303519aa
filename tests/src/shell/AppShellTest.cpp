/*
 * Drives a launched shell frame by frame through start-up, the menus, a play and the post-play
 * screens, and checks scenes, files, drawing and input on the way. The tests wait with runUntil or
 * runFrames and act through key and touch events or by calling a menu's handler directly. Those
 * that need another renderer drop the running shell, set the renderer and call launch() again, in
 * that order. The play helpers read the current game scene's children on each call, so they follow
 * scene changes. Game::instance, Application and NavigationStack are reached statically, which is
 * why the restart within a test clears some of that state by hand.
 */
#include "shell/AppShell.hpp"

#include "src/wiring/ShellFixture.hpp"

#include "Application.hpp"
#include "constants/FontNames.hpp"
#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "engine/constants/SoundNames.hpp"
#include "engine/data/GameSessionResultData.hpp"
#include "global/FrameClock.hpp"
#include "global/GlobalServices.hpp"
#include "menu/MainMenu.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "menu/preplay/PrepareGameSubLevelSelectMenu.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "support/TempDirectory.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Random.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace game {
namespace {

// The whole road on the generated asset tree at scale 1, with a hand-driven clock.
class AppShellTest : public ShellFixture {
protected:
    // Frames of a play until `done`; an instruction that paused it is closed with the back
    // key once it has been up for a second, as a player would.
    template <typename Done> bool runPlayUntil(Done done, int maxFrames) {
        // Kept outside the lambda, as the count has to last from one check to the next.
        std::shared_ptr<platform::DisplayObject> shown;
        int shownFrames = 0;
        return runUntil(
            [&] {
                const auto instruction = topInstruction();
                // Counts the checks in a row that saw the same message. The first sighting gives
                // 0, so 60 is reached sixty checks later; another message, or none, starts again
                // at 0. Without the null test, two checks with no message would count as the same
                // one.
                shownFrames = instruction && instruction == shown ? shownFrames + 1 : 0;
                shown = instruction;
                // Equality, not at least 60: the count runs on while the message stays, and the
                // back key must go out once for each message, since a second one could act on
                // whatever lies beneath.
                if (instruction && shownFrames == 60) {
                    shell->onKeyDown(platform::KeyCodes::BACK);
                }
                // Asked after the key, so the condition sees the state the closing left.
                return done();
            },
            maxFrames);
    }
    std::shared_ptr<platform::DisplayObject> topInstruction() {
        auto scene = current<GameScene>();
        if (!scene || scene->numChildren() == 0) {
            return nullptr;
        }
        // Only the last child is looked at, the one drawn over the others. The cast gives null for
        // any other kind of object.
        auto top = std::dynamic_pointer_cast<InstructionsMessageContainer>(
            scene->getChildAt(scene->numChildren() - 1));
        // A message on its way out counts as gone, so it is neither timed nor closed a second
        // time.
        return top && !top->isAnimatingOut() ? top : nullptr;
    }
    // The post-play flow laid on the game scene, if any.
    std::shared_ptr<PostGameScreen> postPlay() {
        auto scene = current<GameScene>();
        if (!scene) {
            return nullptr;
        }
        // Searched from the top down, because the flow need not be the last child. A scene with no
        // children starts at -1 and falls through to null.
        for (int i = scene->numChildren() - 1; i >= 0; --i) {
            if (auto flow = std::dynamic_pointer_cast<PostGameScreen>(scene->getChildAt(i))) {
                return flow;
            }
        }
        return nullptr;
    }
    // Down and up with no frame between them: a tap, as against the held key that flies the pet.
    void pressSpace() {
        shell->onKeyDown(platform::KeyCodes::SPACE);
        shell->onKeyUp(platform::KeyCodes::SPACE);
    }
};

// Takes the shader warm-up's states and notes what was on show at each.
class WarmUpRecorder : public platform::NullRenderer {
public:
    explicit WarmUpRecorder(int states) : left_(states) {}
    bool warmUpNext() override {
        const auto scene = MainScene::currentScene();
        const bool menu = std::dynamic_pointer_cast<MainMenuScene>(scene) != nullptr;
        const auto loading = std::dynamic_pointer_cast<GameLoadingScene>(scene);
        // "splash" stands for everything that is neither the menu nor the loading scene, a missing
        // scene included. A warm-up during the play would thus be noted as "splash" too, and fail
        // the test, which expects "loading" for every entry after the start-up ones.
        warmedUnder.push_back(menu ? "menu" : loading ? "loading" : "splash");
        frameOfWarmUp.push_back(frames());
        // Tells whether more states are left. Starting from 3, the calls return true, true and
        // false, so three entries are noted if the caller stops at false.
        return --left_ > 0;
    }
    std::vector<std::string> warmedUnder;
    std::vector<int> frameOfWarmUp;

private:
    int left_;
};

// Splits the recorded warm-ups at the moment the main menu appears: the entries before it belong
// to the splash, and those after it may come only from the loading scene.
TEST_F(AppShellTest, ShadersWarmOneStateAFrameUnderTheSplashAndTheLoadingCoverOnly) {
    shell.reset();
    // Far more states than the test has frames, so the renderer never runs out and a pause in the
    // warm-ups can only be the shell's choice.
    auto recorder = std::make_shared<WarmUpRecorder>(1000000);
    renderer = recorder;
    launch();
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    // Taken as soon as the menu is current; every later comparison is made against this number.
    const std::size_t underSplash = recorder->warmedUnder.size();
    EXPECT_GT(underSplash, 0u);
    runFrames(30);
    // Nothing while the main menu shows: a long frame there would be seen.
    EXPECT_EQ(recorder->warmedUnder.size(), underSplash);
    current<MainMenuScene>()->mainMenu()->onPlay();
    ASSERT_TRUE(runUntil([&] { return current<GameScene>() != nullptr; }));
    runFrames(30);
    const std::vector<std::string>& under = recorder->warmedUnder;
    EXPECT_GT(under.size(), underSplash) << "the loading cover goes on with them";
    for (std::size_t i = 0; i < under.size(); ++i) {
        EXPECT_EQ(under[i], i < underSplash ? "splash" : "loading") << i;
        if (i > 0) {
            // Strictly greater means no two warm-ups share a rendered frame: 4, 5, 9 passes, 4, 4
            // does not.
            EXPECT_GT(recorder->frameOfWarmUp[i], recorder->frameOfWarmUp[i - 1]) << i;
        }
    }
    // The first came once the splash was drawn, not before.
    EXPECT_GE(recorder->frameOfWarmUp.front(), 1);
}

// A renderer whose first frame needs three states warmed; notes the host frame of each
// warm-up and what each frame drew.
class FirstFrameWarmUp : public platform::NullRenderer {
public:
    bool warmUpNext() override {
        // hostFrame is read without a null test, so the test has to set it before launch().
        hostFramesAtWarmUp.push_back(*hostFrame);
        // There is always more to warm, so it is warmedForFirstFrame() and not an exhausted supply
        // that lets the first frame through.
        return true;
    }
    bool warmedForFirstFrame() const override { return hostFramesAtWarmUp.size() >= 3; }
    void renderFrame(platform::DisplayObject& root) override {
        NullRenderer::renderFrame(root);
        // Compares addresses: the stage itself gives true, any other root, such as the empty tree
        // of a black frame, gives false.
        drewTheStage.push_back(&root == stage);
    }
    const int* hostFrame = nullptr;
    const platform::DisplayObject* stage = nullptr;
    std::vector<int> hostFramesAtWarmUp;
    std::vector<bool> drewTheStage;
};

TEST_F(AppShellTest, TheFirstFramesStatesWarmOneAFrameOnABlackWindowBeforeItIsDrawn) {
    shell.reset();
    auto recorder = std::make_shared<FirstFrameWarmUp>();
    renderer = recorder;
    int hostFrames = 0;
    recorder->hostFrame = &hostFrames;
    launch();
    // Can only be set once launch() has made the shell, which owns the stage. Until then the
    // pointer is null and no root matches it.
    recorder->stage = shell->stage().get();
    ASSERT_TRUE(runUntil([&] {
        // Moves once per check, so two warm-ups in the same turn would carry the same number and
        // fail the strict comparisons below.
        ++hostFrames;
        // The black frames must not be counted by framesRendered(). If they were, the wait would
        // end at the first of them and the sizes checked below would fall short of three and four.
        return shell->framesRendered() > 0;
    }));
    const std::vector<int>& warmed = recorder->hostFramesAtWarmUp;
    // An assertion that stops the test, because the lines after it index the first three entries.
    ASSERT_EQ(warmed.size(), 3u);
    EXPECT_LT(warmed[0], warmed[1]);
    EXPECT_LT(warmed[1], warmed[2]);
    // Each of those frames cleared the window (an empty tree drawn); then the stage.
    ASSERT_EQ(recorder->drewTheStage.size(), 4u);
    EXPECT_EQ(recorder->drewTheStage, (std::vector<bool>{false, false, false, true}));
    EXPECT_NE(shell->stage()->getChildByName("splash"), nullptr);
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
}

// The third call returns false, and the count must still be 3 after a whole loading scene has
// passed. A shell that went on asking would have added entries there.
TEST_F(AppShellTest, ShaderWarmUpStopsWhenTheRendererHasNoneLeft) {
    shell.reset();
    auto recorder = std::make_shared<WarmUpRecorder>(3);
    renderer = recorder;
    launch();
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    current<MainMenuScene>()->mainMenu()->onPlay();
    ASSERT_TRUE(runUntil([&] { return current<GameScene>() != nullptr; }));
    EXPECT_EQ(recorder->warmedUnder.size(), 3u);
}

TEST_F(AppShellTest, TheStartUpLoadTakesEveryFileReadWhileTheSplashWaited) {
    ASSERT_TRUE(runUntil([&] { return shell->stage()->getChildByName("splash") != nullptr; }));
    EXPECT_FALSE(GlobalServices::assets->isLoading()) << "only read ahead until the wait ends";
    // No atlas is registered yet, though the files are being read: reading ahead and loading are
    // separate steps.
    EXPECT_TRUE(GlobalServices::assets->getTextureAtlasNames().empty());
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    const auto& load = GlobalServices::assets->lastLoadStatistics();
    // Keeps the next check from passing as 0 equal to 0 when nothing was loaded.
    EXPECT_GT(load.files, 0);
    EXPECT_EQ(load.filesReadAhead, load.files);
}

TEST_F(AppShellTest, RunsTheRoadFromTheSplashToAPlayAndBack) {
    ASSERT_TRUE(runUntil([&] { return shell->stage()->getChildByName("splash") != nullptr; }));
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    EXPECT_EQ(shell->stage()->getChildByName("splash"), nullptr);
    EXPECT_TRUE(alerts.shown().empty());
    EXPECT_EQ(NavigationStack::getLength(), 1);
    ASSERT_NE(audio->music(), nullptr);
    EXPECT_EQ(audio->music()->soundName(), "menuMusic");

    current<MainMenuScene>()->mainMenu()->onPlay();
    // Checked without running a frame: onPlay() changes the scene within the call.
    EXPECT_NE(current<GameLoadingScene>(), nullptr);
    ASSERT_TRUE(runUntil([&] { return current<GameScene>() != nullptr; }));
    EXPECT_EQ(NavigationStack::getLength(), 1); // the game scene's pause handler

    ASSERT_NE(Game::instance, nullptr);
    EXPECT_NE(Hud::instance, nullptr);
    EXPECT_TRUE(runUntil([&] { return Game::instance->getChildByName("cannon") != nullptr; }, 60));
    // Quit from the pause panel.
    current<GameScene>()->onPause();
    // The panel is looked for as the last child of the main scene, not of the game scene, which is
    // where the post-play flow is laid.
    auto panel = std::dynamic_pointer_cast<PauseMenu>(
        MainScene::instance()->getChildAt(MainScene::instance()->numChildren() - 1));
    ASSERT_NE(panel, nullptr);
    panel->onQuit();
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }, 120));
    EXPECT_EQ(Game::instance, nullptr);
    EXPECT_EQ(Hud::instance, nullptr);
    // Quitting is only counted here, so the shell runs on and the rest of the test can use it.
    shell->onKeyDown(platform::KeyCodes::BACK);
    EXPECT_EQ(quits, 1);

    // The crash reporter starts 25 s after the main menu; an error then leaves a report.
    ASSERT_TRUE(runUntil([&] { return shell->main().crashReporter != nullptr; }, 3000));
    shell->main().onUnCaughtError({"boom", true, nullptr});
    EXPECT_TRUE(std::filesystem::exists(storage.path() / "crash_reports"));
    EXPECT_TRUE(std::filesystem::exists(storage.path() / "analytics.jsonl"));
    EXPECT_EQ(getNativeStage(), shell->stage());
}

// One seeded play from the menu's Play to the pet's end, through the post-play screens to
// the retry's sub-level selection, with the profile saved on the way.
TEST_F(AppShellTest, PlaysOneRunToTheResultsAndRetriesToTheSubLevelSelection) {
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    const int playsBefore = Application::gamePlays;
    const auto profile = Application::profilePath();
    // With no profile yet the earliest possible time stands in, so the first write differs from it
    // just as a rewrite would.
    const auto writtenBefore = std::filesystem::exists(profile)
                                   ? std::filesystem::last_write_time(profile)
                                   : std::filesystem::file_time_type::min();

    // A finger on the play button once the menu has come in.
    runFrames(90);
    const auto play = current<MainMenuScene>()->mainMenu()->playButton;
    ASSERT_NE(play, nullptr);
    // Bounds are taken in stage coordinates, the ones onTouch gets here. A button at x 400 and 160
    // wide is touched at 400 + 80 = 480.
    const platform::Rectangle box = play->getBounds(shell->stage().get());
    // Both phases carry the same touch id, 1, so that they make one tap.
    for (const auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
        shell->onTouch({1, phase, box.x + box.width / 2, box.y + box.height / 2});
    }
    ASSERT_TRUE(runUntil([&] { return current<GameScene>() != nullptr; }));
    // Seeded only now that the game scene is up, so that the draws made by the menus before it
    // don't shift the sequence the play gets.
    Random::instance().seed(20261225);
    ASSERT_TRUE(runUntil([&] { return Game::instance->getChildByName("cannon") != nullptr; }, 60));

    // The power is fixed once the cannon is ready; it fires the pet a moment later.
    ASSERT_TRUE(runUntil(
        [&] {
            // Pressed again at each check, since the frame at which the cannon takes the press
            // isn't known; the presses stop once the pet exists.
            pressSpace();
            return Game::instance->currentPlayer != nullptr;
        },
        600))
        << "the cannon never fired the pet";

    // Hold to fly for two seconds of play, then let go and let the pet come down.
    runPlayUntil([] { return Application::inPlay; }, 300);
    shell->onKeyDown(platform::KeyCodes::SPACE);
    int held = 0;
    // The count grows only while the play runs, because && skips ++held otherwise. Frames spent
    // under an instruction are left out, so 120 means two seconds of real flying.
    runPlayUntil([&] { return Application::inPlay && ++held >= 120; }, 600);
    // The result of the wait above is not looked at, so this is what catches a wait that ran out
    // at 600 frames.
    EXPECT_GE(held, 120);
    shell->onKeyUp(platform::KeyCodes::SPACE);
    ASSERT_TRUE(runPlayUntil([&] { return postPlay() != nullptr; }, 60 * 180))
        << "no post-play screen within three minutes of play";
    EXPECT_TRUE(alerts.shown().empty());

    ASSERT_NE(Application::sessionResults, nullptr);
    EXPECT_GT(Application::sessionResults->distance, 0) << "the pet never left the cannon";

    auto flow = postPlay();
    ASSERT_TRUE(runUntil(
        [&] {
            // Space is sent only in the awards state, so that no press reaches the results menu
            // and sets off something there.
            if (flow->getState() == PostGameScreen::State::Awards) {
                pressSpace();
            }
            // The state alone isn't enough: the view must be the results menu as well, because the
            // retry below calls through the same cast without a null test.
            return flow->getState() == PostGameScreen::State::Results &&
                   std::dynamic_pointer_cast<GameResultsMenu>(flow->getCurrentView()) != nullptr;
        },
        600))
        << "the awards never gave way to the results";
    runFrames(60);

    std::dynamic_pointer_cast<GameResultsMenu>(flow->getCurrentView())->onRetry();
    ASSERT_TRUE(runUntil(
        [&] {
            // Each link is tested before the next is used, as the scene, its screen and the menu
            // need not exist yet. The last comparison asks that the sub-level menu is the one in
            // use, not merely that it exists.
            auto loading = current<GameLoadingScene>();
            return loading && loading->prepareGameScreen() &&
                   loading->prepareGameScreen()->subLevelSelectMenu() &&
                   loading->prepareGameScreen()->currentMenu() ==
                       loading->prepareGameScreen()->subLevelSelectMenu();
        },
        600))
        << "the retry did not reach the sub-level selection";
    EXPECT_EQ(Game::instance, nullptr);
    EXPECT_EQ(Hud::instance, nullptr);

    EXPECT_GT(Application::gamePlays, playsBefore);
    ASSERT_TRUE(runUntil(
        [&] {
            // Existence comes first, because last_write_time throws for a missing file.
            return std::filesystem::exists(profile) &&
                   std::filesystem::last_write_time(profile) != writtenBefore;
        },
        120))
        << "the profile was not written";
    EXPECT_GT(std::filesystem::file_size(profile), 0u);
    EXPECT_TRUE(alerts.shown().empty());

    // The next start reads the count back from the file.
    const int playsAfter = Application::gamePlays;
    // The old shell has to be gone before launch() makes the next one.
    shell.reset();
    NavigationStack::clear();
    // Zeroed so that the count can come only from the file. Left as it was, the static value would
    // satisfy the last check without anything being read.
    Application::gamePlays = 0;
    launch();
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    EXPECT_EQ(Application::gamePlays, playsAfter);
}

// A help closed just before Home leaves a resume waiting; the play started right after must
// not be stopped by it.
TEST_F(AppShellTest, APlayStartedRightAfterHomeRunsOnWhenTheClosedHelpsFlipFallsDue) {
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    current<MainMenuScene>()->mainMenu()->onPlay();
    ASSERT_TRUE(runUntil([&] { return current<GameScene>() != nullptr; }));
    Random::instance().seed(7);
    ASSERT_TRUE(runUntil(
        [&] {
            // The same key fires the cannon and then flies the pet, so tapping it at every check
            // carries the play on until a help appears.
            pressSpace();
            return topInstruction() != nullptr;
        },
        60 * 60))
        << "no help came up in the first play";
    runFrames(60);
    shell->onKeyDown(platform::KeyCodes::BACK);
    const auto closedAt = timers.nowMs();
    // The help is closed but the play has not resumed; the test depends on this gap.
    ASSERT_FALSE(Application::inPlay);
    // Stays 600 ms inside the gap, so that Home comes while the resume is still waiting.
    runUntil([&] { return timers.nowMs() - closedAt >= 600; });

    shell->onKeyDown(platform::KeyCodes::HOME);
    // No frame is run between the key and this check: Home changes the scene at once.
    ASSERT_NE(current<MainMenuScene>(), nullptr);
    current<MainMenuScene>()->mainMenu()->onPlay();
    ASSERT_TRUE(runUntil([&] { return current<GameScene>() != nullptr; }));
    // Measured from the closing of the old help, not from the start of the new play, as that is
    // the moment the waiting resume counts from.
    runUntil([&] { return timers.nowMs() - closedAt >= 1500; });
    // The new play may rightly be stopped by a help of its own. Only a stopped play with no help
    // on top counts as a failure.
    EXPECT_TRUE(Application::inPlay || topInstruction() != nullptr)
        << "the new play was stopped with nothing on screen";
    shell->onKeyDown(platform::KeyCodes::P);
    EXPECT_TRUE(topInstruction() != nullptr ||
                std::dynamic_pointer_cast<PauseMenu>(MainScene::instance()->getChildAt(
                    MainScene::instance()->numChildren() - 1)) != nullptr)
        << "P pauses the new play";
}

// A window resized to another shape shows the area laid out at start-up whole, with bars,
// and draws and takes touches only inside it.
TEST_F(AppShellTest, AResizedWindowShowsTheStartUpAreaWholeAndNothingOutsideIt) {
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    // A copy, taken before any resize, so both window sizes are measured against the same start-up
    // area.
    const platform::Rectangle laidOut = GlobalServices::screenBounds;
    const platform::StageFit::Area area{laidOut.x, laidOut.y, laidOut.width, laidOut.height};
    // One squarer window, with a ratio of 1.33, and one wide one, with 2.34, so the area is fitted
    // to two quite different shapes.
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 548}}) {
        const auto fit = platform::StageFit::keeping(width, height, area);
        shell->onResize(fit);
        const auto& viewport = GlobalServices::renderer->viewport();
        // Turns a stage position into a window position, offset plus position times scale. With an
        // offset of 30, an area starting at -10 and a scale of 2, the left edge lands at 10.
        const double left = viewport.offsetX + laidOut.x * viewport.scale;
        const double top = viewport.offsetY + laidOut.y * viewport.scale;
        // The small margin takes up floating-point rounding when an edge falls exactly on the
        // window's border.
        EXPECT_GE(left, -1e-9) << width << "x" << height;
        EXPECT_GE(top, -1e-9) << width << "x" << height;
        EXPECT_LE(left + laidOut.width * viewport.scale, width + 1e-9);
        EXPECT_LE(top + laidOut.height * viewport.scale, height + 1e-9);
        ASSERT_NE(shell->stage()->mask(), nullptr);
        // The mask must equal the start-up area after each resize; it is what cuts off drawing and
        // touches outside that area.
        EXPECT_EQ(shell->stage()->mask()->getBounds(nullptr), laidOut);
        // The play button still answers; a point in the bars reaches only the stage.
        const auto play = current<MainMenuScene>()->mainMenu()->playButton;
        const platform::Rectangle box = play->getBounds(shell->stage().get());
        EXPECT_EQ(shell->stage()->hitTest({box.x + box.width / 2, box.y + box.height / 2}), play);
        // One stage unit above the area's top edge, halfway across, and so outside the mask.
        EXPECT_EQ(shell->stage()->hitTest({laidOut.x + laidOut.width / 2, laidOut.y - 1}),
                  shell->stage());
    }
}

TEST_F(AppShellTest, EveryNameTheShellLooksUpIsInTheGeneratedSets) {
    // The logos are checked first, while the splash is still there; it is gone once the main menu
    // has come up.
    ASSERT_TRUE(runUntil([&] { return shell->main().splash() != nullptr; }));
    EXPECT_NE(shell->main().splash()->quillfenLogo(), nullptr);
    EXPECT_NE(shell->main().splash()->kavoLogo(), nullptr);
    ASSERT_TRUE(runUntil([&] { return shell->main().isStarted(); }));

    const auto& store = *GlobalServices::assets;
    for (const char* font : {FontNames::DARORIZU, FontNames::DARORIZU_EFFECTS}) {
        EXPECT_NE(store.getBitmapFont(font), nullptr) << font;
    }
    // Gathers plain names and constants into one list of strings, so that a single loop can check
    // them all.
    std::vector<std::string> sounds = {SoundNames::MENU_MUSIC, "music0", "music1", "music2"};
    for (const char* name : {SoundNames::sfx_slide,
                             SoundNames::sfx_fly,
                             SoundNames::sfx_boost,
                             SoundNames::sfx_btnPress,
                             SoundNames::sfx_buttonRollover,
                             SoundNames::sfx_medal,
                             SoundNames::sfx_cannon,
                             SoundNames::sfx_setPower,
                             SoundNames::sfx_chkchk,
                             SoundNames::sfx_cannonFire,
                             SoundNames::sfx_bigLaser,
                             SoundNames::sfx_coin,
                             SoundNames::sfx_fuelToken,
                             SoundNames::sfx_unlockPet,
                             SoundNames::sfx_crowd,
                             SoundNames::sfx_pawToken,
                             SoundNames::sfx_rocketWarning,
                             SoundNames::sfx_pause,
                             SoundNames::sfx_cash,
                             SoundNames::sfx_denied,
                             SoundNames::sfx_moneyDisplay,
                             SoundNames::sfx_scorePoint,
                             SoundNames::sfx_objectiveComplete,
                             SoundNames::sfx_fuelPickup,
                             SoundNames::sfx_powerDown,
                             SoundNames::sfx_lowFuelLoop,
                             SoundNames::sfx_noFuel,
                             SoundNames::sfx_lastPetWarning,
                             SoundNames::sfx_rocket,
                             SoundNames::sfx_goohit,
                             SoundNames::sfx_explosion}) {
        sounds.emplace_back(name);
    }
    // Expectations rather than assertions, so one run reports every missing sound by name instead
    // of stopping at the first.
    for (const auto& name : sounds) {
        EXPECT_NE(store.getSound(name), nullptr) << name;
    }
}

} // namespace
} // namespace game
