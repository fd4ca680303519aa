/*
 * Drives the app through AppShell from the main menu into a play, ends the play and visits the
 * awards, results and shop screens. At each stop the window is drawn once with the
 * StillPlayPicture and once after its removal, and the pixels must match while fewer objects are
 * walked with the picture. The fixture owns the GL window, the renderer and the shell; runFrames
 * and runUntil step and draw them frame by frame. The one test is a single journey, so each stage
 * needs the screen that the stage before it left open.
 */
#include "shell/AppShell.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "menu/MainMenu.hpp"
#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/preplay/GetStuffOffer.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/StillPlayPicture.hpp"
#include "support/HostedShell.hpp"
#include "support/OffscreenGlWindow.hpp"
#include "support/TempDirectory.hpp"
#include "utils/NavigationStack.hpp"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

const std::filesystem::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;

struct Shape {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int width;
    int height;
};

// Counts how often a frame walks into it.
class WalkProbe : public platform::DisplayObjectContainer {
public:
    void render(platform::Painter& painter) override {
        ++walks;
        DisplayObjectContainer::render(painter);
    }
    int walks = 0;
};

// The real shell on the generated assets and the GL renderer, offscreen: a play ended as a
// player ends it, then the screens over the stopped play.
class StillPlayThroughShellTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
            GTEST_SKIP() << "the generated asset tree is missing";
        }
        // The window comes before the renderer, which needs its GL context. Without the assets, a
        // window or a valid renderer the test is skipped, and TearDown then resets pointers that
        // are still null, which does nothing.
        window =
            std::make_unique<testsupport::OffscreenGlWindow>(GetParam().width, GetParam().height);
        if (!window->ready()) {
            GTEST_SKIP() << window->error();
        }
        renderer = std::make_shared<platform::GlesRenderer>();
        if (!renderer->isValid()) {
            GTEST_SKIP() << "no GL renderer";
        }
        shell = std::make_unique<AppShell>(
            testsupport::fakedShellHost(timers, alerts, errors, renderer, directories,
                                        platform::StageFit(window->width(), window->height())));
    }
    void TearDown() override {
        // The shell goes first because it draws through the renderer. The window goes last, so
        // that its GL context is still there while the renderer is released.
        shell.reset();
        renderer.reset();
        NavigationStack::clear();
        window.reset();
    }

    // Frames, each stepped and drawn as the app's loop does, until `done`.
    template <typename Done> bool runUntil(Done done, int maxFrames = 4000) {
        // The limit keeps a condition that never comes true from hanging the run; 4000 frames are
        // about 67 seconds of app time. The condition is asked once more after the loop, so one
        // that presses keys does so again there.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            shell->onFrame(1.0 / 60);
            shell->onRender();
            // Timers move only when told to. At 16 ms a frame they run slightly behind the frame
            // time of 16.7 ms.
            timers.advance(16);
            // Frame time is simulated, but this pause is real, so that work on other threads can
            // move on between frames.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    void runFrames(int count) {
        // A condition that is never true makes the loop run exactly `count` frames.
        runUntil([] { return false; }, count);
    }
    void press(int key) {
        // Both events arrive between two frames; no frame sees the key held down.
        shell->onKeyDown(key);
        shell->onKeyUp(key);
    }
    std::shared_ptr<GameScene> scene() {
        // Null while the current scene is of another kind, such as the main menu.
        return std::dynamic_pointer_cast<GameScene>(MainScene::currentScene());
    }
    // Gives the lowest direct child of the wanted type, or null if there is none or no game scene
    // is up.
    template <typename T> std::shared_ptr<T> sceneChild() {
        const auto current = scene();
        if (!current) {
            return nullptr;
        }
        for (const auto& child : current->children()) {
            if (auto typed = std::dynamic_pointer_cast<T>(child)) {
                return typed;
            }
        }
        return nullptr;
    }
    std::vector<std::uint8_t> drawnWindow() {
        // Draws without stepping the shell, so two calls in a row show the same moment. glFinish
        // waits for the drawing to end before the pixels are read.
        renderer->renderFrame(*shell->stage());
        glFinish();
        return window->readPixels();
    }
    // The quads of every object the frame walks, none left out or parted.
    int walkedQuads() {
        const platform::PainterOptions options = renderer->painter().options();
        renderer->setPainterOptions(platform::PainterOptions::plain());
        renderer->renderFrame(*shell->stage());
        // The app's own options go back before the count is returned, so that later frames are
        // drawn as usual.
        renderer->setPainterOptions(options);
        return renderer->quadsLastFrame();
    }

    // The window with the picture in place, then with the play drawn in full in its stead:
    // the same pixels, and the play's objects walked only in the second. A new picture
    // stands in again afterwards.
    void expectTheSamePixelsAsThePlayDrawnInFull(const std::string& screen) {
        const auto picture = sceneChild<StillPlayPicture>();
        ASSERT_NE(picture, nullptr) << screen;
        ASSERT_TRUE(picture->isHolding()) << screen;
        const auto flow = sceneChild<PostGameScreen>();
        ASSERT_NE(flow, nullptr) << screen;
        // The game with its sky and rockets, the HUD, and the background of the post-play screen,
        // which serves as the veil.
        const platform::DisplayObject* parts[] = {Game::instance, Game::instance->sky.get(),
                                                  Game::instance->rockets.get(),
                                                  scene()->hud().get(), flow->background.get()};
        for (const platform::DisplayObject* part : parts) {
            EXPECT_TRUE(part->heldInPicture()) << screen << ": " << part->name();
        }
        const auto pictured = drawnWindow();
        const int picturedQuads = walkedQuads();
        // Removing the picture gives its objects back at once. No frame runs before the second
        // drawing, so nothing has moved and any difference in pixels comes from the picture.
        picture->removeFromParent(true);
        EXPECT_FALSE(Game::instance->heldInPicture()) << screen;
        const auto full = drawnWindow();
        EXPECT_TRUE(pictured == full) << screen << ": the picture changed pixels";
        EXPECT_LT(picturedQuads, walkedQuads()) << screen;
        StillPlayPicture::under(flow, flow->background);
        // A new picture starts to hold only on a tick, and the next stop expects it to be holding.
        runFrames(1);
    }

    std::unique_ptr<testsupport::OffscreenGlWindow> window;
    std::shared_ptr<platform::GlesRenderer> renderer;
    // Declared before `directories`, whose initializer reads its path.
    testsupport::TempDirectory storage;
    platform::AppDirectories directories{ASSET_ROOT, storage.path()};
    platform::ManualTimerService timers;
    platform::ScriptedAlertService alerts;
    platform::UncaughtErrorHook errors;
    std::unique_ptr<AppShell> shell;
};

TEST_P(StillPlayThroughShellTest,
       TheStoppedPlayUnderThePostPlayScreensIsOnePictureOfTheSamePixels) {
    ASSERT_TRUE(runUntil([] {
        return MainScene::currentScene() &&
               std::dynamic_pointer_cast<MainMenuScene>(MainScene::currentScene());
    }));
    std::dynamic_pointer_cast<MainMenuScene>(MainScene::currentScene())->mainMenu()->onPlay();
    ASSERT_TRUE(runUntil([&] { return scene() != nullptr; }));
    // Space is pressed in every frame until a pet is in play, for at most 900 frames or 15
    // seconds.
    ASSERT_TRUE(runUntil(
        [&] {
            press(platform::KeyCodes::SPACE);
            return Game::instance && Game::instance->currentPlayer;
        },
        900));
    runFrames(30);

    // The player lets the continue offer go: the play is tallied while the offer leaves.
    Game::instance->pause();
    Game::instance->hooks.showContinueOffer();
    // One second for the offer to come in before the back key dismisses it.
    runFrames(60);
    press(platform::KeyCodes::BACK);
    ASSERT_TRUE(runUntil([&] { return sceneChild<PostGameScreen>() != nullptr; }, 120));
    runFrames(1);
    ASSERT_NE(sceneChild<InstructionsMessageContainer>(), nullptr) << "the offer still leaves";
    ASSERT_NE(sceneChild<StillPlayPicture>(), nullptr);
    // The offer still moves below the post-play screen, and a picture taken now would freeze it
    // halfway.
    EXPECT_FALSE(sceneChild<StillPlayPicture>()->isHolding()) << "held while the offer moves";
    ASSERT_TRUE(
        runUntil([&] { return sceneChild<InstructionsMessageContainer>() == nullptr; }, 120));
    // One more tick after the offer has gone, in which the picture takes hold.
    runFrames(1);
    EXPECT_TRUE(sceneChild<StillPlayPicture>()->isHolding());

    runFrames(90);
    expectTheSamePixelsAsThePlayDrawnInFull("awards");

    const auto flow = sceneChild<PostGameScreen>();
    ASSERT_TRUE(runUntil(
        [&] {
            // Space is pressed only while the awards are up, so that no press reaches the results.
            if (flow->getState() == PostGameScreen::State::Awards) {
                press(platform::KeyCodes::SPACE);
            }
            return flow->getState() == PostGameScreen::State::Results;
        },
        600));
    runFrames(90);
    // A hint may lie over the scene as the holder's topmost child. If so, the back key closes it
    // and a second passes for it to leave.
    if (const auto hint = std::dynamic_pointer_cast<InstructionsMessageContainer>(
            MainScene::instance()->getChildAt(-1))) {
        press(platform::KeyCodes::BACK);
        runFrames(60);
    }
    expectTheSamePixelsAsThePlayDrawnInFull("results");

    // A window of another shape: the picture is drawn again for it.
    shell->onResize(platform::StageFit(GetParam().width, GetParam().height * 3 / 4));
    runFrames(1);
    expectTheSamePixelsAsThePlayDrawnInFull("results in a resized window");
    shell->onResize(platform::StageFit(GetParam().width, GetParam().height));
    runFrames(1);

    // A frozen scene draws its snapshot and what lies above it, nothing under it.
    const auto probe = std::make_shared<WalkProbe>();
    probe->addChild(std::make_shared<platform::Quad>(10, 10));
    scene()->addChild(probe);
    runFrames(1);
    // The probe must be walked while the scene is not frozen, or an unchanged count later would
    // prove nothing.
    ASSERT_GT(probe->walks, 0);
    GetStuffOffer::openRewards(*flow->menuHooks, 0, nullptr);
    ASSERT_NE(scene()->freezeImage(), nullptr);
    // Read after the opening, because drawing the snapshot may itself walk the probe.
    const int walksBefore = probe->walks;
    runFrames(30);
    EXPECT_EQ(probe->walks, walksBefore) << "the snapshot shows what is under it";
    press(platform::KeyCodes::BACK);
    // The overlay may need some frames to leave; the snapshot goes with it and the probe is walked
    // again.
    ASSERT_TRUE(runUntil([&] { return scene()->freezeImage() == nullptr; }, 120));
    runFrames(1);
    EXPECT_GT(probe->walks, walksBefore);
    // Taken out so that the probe plays no part in the shop comparison.
    probe->removeFromParent(true);

    const auto results = std::dynamic_pointer_cast<GameResultsMenu>(flow->getCurrentView());
    ASSERT_NE(results, nullptr);
    results->onShop();
    // The change to the shop may take several frames, so wait for the state and then let the
    // screen settle for 2.5 seconds.
    ASSERT_TRUE(runUntil([&] { return flow->getState() == PostGameScreen::State::Shop; }, 600));
    runFrames(150);
    expectTheSamePixelsAsThePlayDrawnInFull("shop");
}

// The stage is 800 x 500, a ratio of 1.6. One window is narrower than that at 1.33 and the other
// wider at about 2.34, so both ways of fitting the stage are drawn.
INSTANTIATE_TEST_SUITE_P(Windows, StillPlayThroughShellTest,
                         ::testing::Values(Shape{"Square1024x768", 1024, 768},
                                           Shape{"Wide1280x548", 1280, 548}),
                         [](const auto& shapeInfo) { return std::string(shapeInfo.param.name); });

} // namespace
} // namespace game
