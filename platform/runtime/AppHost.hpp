#pragma once

#include "platform/runtime/AppDelegate.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/QuitSignals.hpp"
#include "platform/runtime/SdlEventDispatcher.hpp"
#include "platform/runtime/SdlTimeSource.hpp"
#include "platform/runtime/SdlTimerService.hpp"
#include "platform/runtime/StageFit.hpp"
#include "platform/runtime/UncaughtErrorHook.hpp"

#include <SDL_video.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The SDL side of the runtime: one landscape window with a GL ES 3.0 context (8-bit
// stencil), the frame loop, the timers and the event pump. The app talks to it through
// an AppDelegate; app/ creates it.
class AppHost {
public:
    struct Settings {
        std::string title = "Fluxpaws";
        int windowWidth = 1280;
        int windowHeight = 800;
        bool fullscreen = false;
        // Shrink the window, keeping its shape, where it would not fit the screen.
        bool fitScreen = false;
        // Quit after this many frames; 0 for no limit.
        int frameLimit = 0;
        // After F11 or Alt+Enter has switched between the window and the full screen.
        std::function<void()> onFullscreenToggled;
    };

    // Opens SDL video, the window and the context; empty with the reason logged and
    // stored in `error` when that fails.
    static std::unique_ptr<AppHost> create(const Settings& settings, std::string* error = nullptr);
    ~AppHost();

    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Runs the loop until quit; returns the process exit code.
    int run(AppDelegate& delegate);

    // Ends the loop after the current step; the delegate hears onExiting once. A signal
    // asking the process to end (SIGHUP, SIGINT, SIGTERM, SIGQUIT) does the same.
    void quit();

    void setFrameRate(double framesPerSecond) { loop_.setFrameRate(framesPerSecond); }
    double frameRate() const { return loop_.frameRate(); }
    std::int64_t frameCount() const { return loop_.frameCount(); }

    SdlTimerService& timers() { return timers_; }
    TimeSource& timeSource() { return time_; }
    UncaughtErrorHook& errors() { return errors_; }

    // The fit of the design stage onto the drawable, in pixels. Before the loop runs, the
    // fit of the window as it was opened.
    StageFit stageFit() const;
    int drawableWidth() const;
    int drawableHeight() const;

    // Between a window and the full screen (F11, Alt+Enter).
    void toggleFullscreen();
    bool isFullscreen() const { return fullscreen_; }
    // The size of the window when it is not full screen, in window coordinates.
    int windowedWidth() const;
    int windowedHeight() const;

    // Clears the whole drawable to black and presents it at once.
    void clearAndPresent();

    SDL_Window* window() const { return window_; }
    SDL_GLContext glContext() const { return context_; }
    std::string glVersion() const;

private:
    class LoopSteps;

    explicit AppHost(const Settings& settings);
    bool open(std::string& error);
    void pumpEvents();
    void refreshWindowSize();
    void runFrame(double elapsedSeconds);

    Settings settings_;
    SdlTimeSource time_;
    SdlTimerService timers_;
    UncaughtErrorHook errors_;
    std::unique_ptr<LoopSteps> steps_;
    FrameLoop loop_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoInitialised_ = false;
    AppDelegate* delegate_ = nullptr;
    std::unique_ptr<SdlEventDispatcher> dispatcher_;
    std::unique_ptr<QuitSignals> quitSignals_;
    bool quitBeforeRun_ = false;
    bool fullscreen_ = false;
    // The window's size while the full screen shows.
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
    // The sizes the window opened with, which the app lays out for.
    int startupWindowWidth_ = 0;
    int startupWindowHeight_ = 0;
    int startupDrawableWidth_ = 0;
    int startupDrawableHeight_ = 0;
};

} // namespace platform
