/*
 * Runs the application host with a real window and GL ES context and checks its loop, timers,
 * quitting, stage fitting and full-screen keys. The fixture creates the host, and each test passes
 * a delegate to run(), which calls it back until the frame limit, a quit() or a quit event ends
 * the loop. Input is simulated by pushing SDL events, and timers space out the steps. A frame rate
 * of 0 leaves the loop to events and timers alone.
 */
#include "platform/runtime/AppHost.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using platform::AppHost;

class CountingDelegate : public platform::AppDelegate {
public:
    void onFrame(double elapsed) override {
        elapsedSeconds.push_back(elapsed);
        // The time is stored before the throw, so the faulty frame is counted as well and all five
        // show up in the list.
        if (elapsedSeconds.size() == 2) {
            throw std::runtime_error("frame fault");
        }
    }
    void onRender() override {
        glClearColor(0.2f, 0.4f, 0.6f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ++renders;
    }
    void onExiting() override { ++exitings; }

    std::vector<double> elapsedSeconds;
    int renders = 0;
    int exitings = 0;
};

// Runs on SDL's offscreen video driver: a real GL ES context without a display.
class AppHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        AppHost::Settings settings;
        settings.windowWidth = 320;
        settings.windowHeight = 200;
        // Ends run() after five frames, so a test that never quits still finishes.
        settings.frameLimit = 5;
        std::string error;
        host = AppHost::create(settings, &error);
        // Skipping in SetUp keeps the test body from running with a null host.
        if (!host) {
            GTEST_SKIP() << "no GL ES context here: " << error;
        }
    }

    std::unique_ptr<AppHost> host;
};

TEST_F(AppHostTest, RunsFramesUntilTheLimitAndSurvivesAFaultyFrame) {
    std::vector<std::string> errors;
    host->errors().setHandler(
        [&](const platform::UncaughtError& e) { errors.push_back(e.message); });
    CountingDelegate delegate;
    EXPECT_EQ(host->run(delegate), 0);
    EXPECT_EQ(delegate.elapsedSeconds.size(), 5u);
    // Five renders for five frames: the throw in the second onFrame reaches the error handler but
    // does not cancel that frame's rendering.
    EXPECT_EQ(delegate.renders, 5);
    EXPECT_EQ(delegate.exitings, 1);
    EXPECT_EQ(errors, (std::vector<std::string>{"frame fault"}));
    EXPECT_EQ(host->stageFit().scale(), host->drawableWidth() / 320.0 * 0.4);

    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_EQ(stencilBits, 8);
}

TEST_F(AppHostTest, QuitFromATimerAndFromThePushedQuitEvent) {
    CountingDelegate delegate;
    host->setFrameRate(0);
    int fired = 0;
    // The timer is the only way out of this loop. The empty list of frames shows that timers are
    // served even when no frames run.
    host->timers().startTimer(20, [&] {
        ++fired;
        host->quit();
    });
    EXPECT_EQ(host->run(delegate), 0);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(delegate.elapsedSeconds.empty());
    EXPECT_EQ(delegate.exitings, 1);
}

TEST_F(AppHostTest, PushedQuitEventEndsTheLoop) {
    CountingDelegate delegate;
    host->setFrameRate(0);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Pushed before run(), the event waits in the queue and is met once the loop starts. The exit
    // callback must come exactly once on this path too.
    SDL_PushEvent(&quit);
    EXPECT_EQ(host->run(delegate), 0);
    EXPECT_EQ(delegate.exitings, 1);
}

TEST_F(AppHostTest, RefitsTheStageWhenTheWindowChangesSize) {
    class ResizeDelegate : public platform::AppDelegate {
    public:
        void onResize(const platform::StageFit& fit) override { fits.push_back(fit); }
        std::vector<platform::StageFit> fits;
    } delegate;
    host->setFrameRate(0);
    // Taken before the resize, because the drawable size read here changes with the window.
    const platform::StageFit::Area startupArea =
        platform::StageFit(host->drawableWidth(), host->drawableHeight()).screenBounds();
    SDL_SetWindowSize(host->window(), 1000, 1000);
    host->timers().startTimer(50, [&] { host->quit(); });
    host->run(delegate);
    ASSERT_FALSE(delegate.fits.empty());
    const auto& fit = delegate.fits.back();
    EXPECT_EQ(fit.windowWidth(), host->drawableWidth());
    EXPECT_EQ(host->stageFit().screenBounds(), fit.screenBounds());
    // The area laid out at start-up stays whole in the square window, with bars above and
    // below it.
    EXPECT_EQ(fit.shownArea(), startupArea);
    const auto viewport = fit.viewport();
    // Adds the area's scaled offset to the viewport's origin to get window pixels. The area must
    // touch both the left and the right edge, while above and below it may only leave room.
    const double left = viewport.x + startupArea.x * fit.scale();
    const double top = viewport.y + startupArea.y * fit.scale();
    EXPECT_NEAR(left, 0, 1e-9);
    EXPECT_GE(top, 0);
    EXPECT_NEAR(left + startupArea.width * fit.scale(), fit.windowWidth(), 1e-9);
    EXPECT_LE(top + startupArea.height * fit.scale(), fit.windowHeight() + 1e-9);
}

// F11 and Alt+Enter switch to the full screen and back; the window's own size is kept
// for when it comes back, and the host says so after each switch.
TEST_F(AppHostTest, F11AndAltEnterSwitchTheFullScreenAndKeepTheWindowSize) {
    class KeyDelegate : public platform::AppDelegate {
    public:
        bool onKeyDown(int code) override {
            keys.push_back(code);
            return true;
        }
        std::vector<int> keys;
    } delegate;
    // Sends a key press and its release. SDL_PushEvent copies the event, so the same variable can
    // be changed and pushed again.
    const auto push = [](SDL_Keycode key, Uint16 mod) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        SDL_PushEvent(&event);
    };
    std::vector<bool> states;
    platform::AppHost::Settings settings;
    settings.windowWidth = 320;
    settings.windowHeight = 200;
    // Captures the host by reference, so it asks the one assigned below, which does not exist yet
    // when the callback is made.
    settings.onFullscreenToggled = [&] { states.push_back(host->isFullscreen()); };
    host = AppHost::create(settings);
    ASSERT_TRUE(host);
    host->setFrameRate(0);
    EXPECT_FALSE(host->isFullscreen());
    EXPECT_EQ(host->windowedWidth(), 320);
    EXPECT_EQ(host->windowedHeight(), 200);
    push(SDLK_F11, KMOD_NONE);
    // The steps lie 30 ms apart so that each is handled before the next: F11 enters the full
    // screen, Alt+Enter leaves it, the plain Enter goes to the delegate, and then the host quits.
    host->timers().startTimer(30, [&] { push(SDLK_RETURN, KMOD_LALT); });
    host->timers().startTimer(60, [&] { push(SDLK_RETURN, KMOD_NONE); });
    host->timers().startTimer(90, [&] { host->quit(); });
    host->run(delegate);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_FALSE(host->isFullscreen());
    EXPECT_EQ(host->windowedWidth(), 320);
    EXPECT_EQ(host->windowedHeight(), 200);
    // Only the plain Enter reached the app.
    EXPECT_EQ(delegate.keys, (std::vector<int>{13}));
}

} // namespace
