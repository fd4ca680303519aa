// The built app opens the window as the player left it, unless its command line says
// otherwise, and keeps what it had for the next start.
#include "platform/runtime/WindowSettings.hpp"
#include "support/ChildProcess.hpp"
#include "support/TempDirectory.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::WindowSettings;

const std::filesystem::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;

TEST(WindowKeptTest, TheAppOpensTheKeptWindowUnlessTheCommandLineSaysOtherwise) {
    // The app is started on the real assets, so without the generated textures the test is skipped
    // instead of failing.
    if (!std::filesystem::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
        GTEST_SKIP() << "the generated asset tree is missing";
    }
    // kept is the settings file before the start, args are added to the common command line, and
    // keptAfter is the exact text expected once the app has ended.
    struct Case {
        const char* name;
        const char* kept;
        std::vector<std::string> args;
        const char* keptAfter;
    };
    // A switch changes more than its own line: --window also turns a kept full screen off, while
    // --fullscreen leaves the kept 700x450 in place.
    const Case cases[] = {
        {"as it was left",
         "fullscreen = off\nwindow = 700x450\n",
         {},
         "fullscreen = off\nwindow = 700x450\n"},
        {"full screen as it was left",
         "fullscreen = on\nwindow = 700x450\n",
         {},
         "fullscreen = on\nwindow = 700x450\n"},
        {"--window wins",
         "fullscreen = on\nwindow = 700x450\n",
         {"--window", "640x400"},
         "fullscreen = off\nwindow = 640x400\n"},
        {"--fullscreen wins",
         "fullscreen = off\nwindow = 700x450\n",
         {"--fullscreen"},
         "fullscreen = on\nwindow = 700x450\n"},
        {"a file that cannot be read",
         "window = huge\n\xff\xfe",
         {"--window", "640x400"},
         "fullscreen = off\nwindow = 640x400\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDirectory storage;
        const auto file = storage.path() / WindowSettings::FILE_NAME;
        // The temporary stream closes at the end of the statement, so the whole file is on disk
        // before the app starts. Binary mode keeps the bytes as written, the invalid ones
        // included.
        std::ofstream(file, std::ios::binary) << c.kept;
        // --frames 3 makes the app end by itself, and --storage points it at the file just
        // written.
        std::vector<std::string> args = {
            FLUXPAWS_APP, "--frames",         "3", "--storage", storage.path().string(),
            "--assets",   ASSET_ROOT.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        testsupport::ChildProcess app(args);
        ASSERT_TRUE(app.started());
        const auto status = app.waitForExit(std::chrono::seconds(60));
        ASSERT_TRUE(status) << "the app did not end";
        // WEXITSTATUS means something only after a normal exit, so a death by signal has to be
        // ruled out first.
        ASSERT_TRUE(WIFEXITED(*status));
        ASSERT_EQ(WEXITSTATUS(*status), 0);
        std::ifstream in(file, std::ios::binary);
        const std::string after{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(after, c.keptAfter);
    }
}

// A kept window larger than the screen opens shrunk to it in its shape, and that is kept.
TEST(WindowKeptTest, AKeptWindowLargerThanTheScreenOpensWithinIt) {
    if (!std::filesystem::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
        GTEST_SKIP() << "the generated asset tree is missing";
    }
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    // Video is shut down before the assertion, which may return early, and before the app opens
    // its own window.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ASSERT_TRUE(known) << SDL_GetError();
    // Three times the usable width by 15/8 of it is a shape of 1.6. A usable width of 1920 gives
    // 5760x3600, and on a usable height of 1080 that shrinks to 1728x1080.
    const int keptWidth = usable.w * 3;
    const int keptHeight = usable.w * 15 / 8;
    testsupport::TempDirectory storage;
    const auto file = storage.path() / WindowSettings::FILE_NAME;
    std::ofstream(file, std::ios::binary) << "window = " << keptWidth << "x" << keptHeight << "\n";
    testsupport::ChildProcess app({FLUXPAWS_APP, "--frames", "3", "--storage",
                                   storage.path().string(), "--assets", ASSET_ROOT.string()});
    ASSERT_TRUE(app.started());
    const auto status = app.waitForExit(std::chrono::seconds(60));
    ASSERT_TRUE(status) << "the app did not end";
    ASSERT_TRUE(WIFEXITED(*status));
    ASSERT_EQ(WEXITSTATUS(*status), 0);
    const WindowSettings after = WindowSettings::load(file);
    // Both sides are optional in the settings and are dereferenced below, so a missing one has to
    // stop the test here.
    ASSERT_TRUE(after.width && after.height);
    EXPECT_LE(*after.width, usable.w);
    EXPECT_LE(*after.height, usable.h);
    // One side must touch the screen's edge, or the window was shrunk further than needed.
    EXPECT_TRUE(*after.width == usable.w || *after.height == usable.h);
    // The tolerance leaves room for rounding to whole pixels: 1728x1079 is still within 0.002 of
    // 1.6.
    EXPECT_NEAR(static_cast<double>(*after.width) / *after.height,
                static_cast<double>(keptWidth) / keptHeight, 0.01);
}

} // namespace
