#include "ShellPictureFixture.hpp"

#include "platform/runtime/SdlWorkerGlContext.hpp"
#include "utils/Random.hpp"

#include <filesystem>
#include <string>

namespace game {
namespace {

// The start through the real shell with the shaders' first builds on a worker context: the
// splash's first frame and the main menu come as they do when the window's own context
// builds them, pixel for pixel. Kept as `<shape>_start_splash.png` and `_start_menu.png`.
class WorkerWarmUpPictureTest : public ShellPictureFixture<PictureWindow> {
protected:
    struct Start {
        std::vector<std::uint8_t> splash;
        std::vector<std::uint8_t> menu;
    };
    Start start(bool throughWorker) {
        gles = std::make_shared<platform::GlesRenderer>(
            throughWorker ? platform::SdlWorkerGlContext::create() : nullptr);
        renderer = gles;
        Random::instance().seed(7);
        launch("");
        Start pictures;
        EXPECT_TRUE(runUntil([&] { return shell->framesRendered() > 0; }, 20000));
        EXPECT_NE(shell->stage()->getChildByName("splash"), nullptr);
        pictures.splash = windowPicture();
        EXPECT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
        runFor(1000);
        pictures.menu = windowPicture();
        shell.reset();
        NavigationStack::clear();
        return pictures;
    }
};

TEST_P(WorkerWarmUpPictureTest, TheSplashAndTheMenuShowAsWithoutTheWorker) {
    const Start alone = start(false);
    const Start throughWorker = start(true);
    EXPECT_TRUE(alone.splash == throughWorker.splash);
    EXPECT_TRUE(alone.menu == throughWorker.menu);
    const auto screens = std::filesystem::path(FLUXPAWS_SCREENS_DIR);
    keepPicture(throughWorker.splash,
                screens / (std::string(GetParam().name) + "_start_splash.png"));
    keepPicture(throughWorker.menu, screens / (std::string(GetParam().name) + "_start_menu.png"));
}

INSTANTIATE_TEST_SUITE_P(Windows, WorkerWarmUpPictureTest, layoutPictureWindows(),
                         pictureWindowName);

} // namespace
} // namespace game
