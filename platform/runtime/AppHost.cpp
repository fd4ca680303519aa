/*
 * Opens the SDL window and GL context, then drives the app through a frame loop. create runs open,
 * and run makes the dispatcher and enters the loop, which calls back through LoopSteps to pump
 * events, fire timers and run frames. Calls to the delegate made here go through errors_, so that
 * an exception ends up in the hook. Quitting, whether from a signal, an event, the frame limit or
 * the app, ends in a stop request to the loop. The dispatcher exists only from run onwards, so
 * stageFit and quit have a separate path for the time before it.
 */
#include "platform/runtime/AppHost.hpp"

#include "platform/runtime/GlDriverLeakAllowance.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/MemoryHints.hpp"
#include "platform/runtime/WindowSettings.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace platform {

// Hands the loop's steps to the host's private methods, so that they need not be public. It keeps
// a plain reference, which holds because the host owns it.
class AppHost::LoopSteps : public FrameLoop::Steps {
public:
    explicit LoopSteps(AppHost& host) : host_(host) {}
    void pumpEvents() override { host_.pumpEvents(); }
    void fireTimers() override { host_.timers_.fireDue(&host_.errors_); }
    std::optional<std::int64_t> msUntilNextTimer() const override {
        return host_.timers_.msUntilNextDue();
    }
    void runFrame(double elapsedSeconds) override { host_.runFrame(elapsedSeconds); }

private:
    AppHost& host_;
};

// Members are built in the order the header declares them: time_ must come before timers_ and
// loop_, and steps_ before loop_, since the later ones are given the earlier.
AppHost::AppHost(const Settings& settings)
    : settings_(settings), timers_(time_), steps_(std::make_unique<LoopSteps>(*this)),
      loop_(time_, *steps_) {}

std::unique_ptr<AppHost> AppHost::create(const Settings& settings, std::string* error) {
    // The constructor is private, so make_unique cannot reach it. When open fails halfway, the
    // host's destructor takes down whatever was already made.
    std::unique_ptr<AppHost> host(new AppHost(settings));
    std::string reason;
    if (!host->open(reason)) {
        logLine("Could not open the window: " + reason);
        if (error) {
            *error = reason;
        }
        return nullptr;
    }
    return host;
}

bool AppHost::open(std::string& error) {
    // Before the GPU driver starts its threads.
    MemoryHints::shareArenas();
    // Touches and the mouse arrive as their own events; neither is turned into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    videoInitialised_ = true;
    // After SDL's own start, which may have put its handlers on two of them.
    quitSignals_ = std::make_unique<QuitSignals>();

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    int width = settings_.windowWidth;
    int height = settings_.windowHeight;
    SDL_Rect usable{};
    // When the usable bounds cannot be read, the requested size stands.
    if (settings_.fitScreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        WindowSettings::fitWithin(width, height, usable.w, usable.h);
    }
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        error = std::string("window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("GL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
        error = std::string("making the context current: ") + SDL_GetError();
        return false;
    }
    keepGlDriverLoaded();
    SDL_GetWindowSize(window_, &startupWindowWidth_, &startupWindowHeight_);
    fullscreen_ = settings_.fullscreen;
    // Leaving a full screen it started in gives the window the start asked for.
    windowedWidth_ = width;
    windowedHeight_ = height;
    SDL_GL_GetDrawableSize(window_, &startupDrawableWidth_, &startupDrawableHeight_);
    // Late swaps tear rather than stall a frame; plain vsync where that is not offered.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
    // The size asked for above is a request, so the log gives what the context really has.
    int stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    logLine("Video driver " + std::string(SDL_GetCurrentVideoDriver()) + ", " + glVersion() +
            ", stencil bits " + std::to_string(stencil));
    return true;
}

// Takes things down in the reverse of their making: the context before its window, and both before
// SDL's video. Each check lets a host that opened only partly be destroyed.
AppHost::~AppHost() {
    dispatcher_.reset();
    quitSignals_.reset();
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (videoInitialised_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

std::string AppHost::glVersion() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version ? version : "unknown GL";
}

int AppHost::drawableWidth() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int AppHost::drawableHeight() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

StageFit AppHost::stageFit() const {
    if (dispatcher_) {
        return dispatcher_->stageFit();
    }
    return StageFit(startupDrawableWidth_, startupDrawableHeight_);
}

// Needs the dispatcher, so it may be called only once run has made it. Window and drawable sizes
// are read together because they differ on high-density screens.
void AppHost::refreshWindowSize() {
    int w = 0;
    int h = 0;
    int pw = 0;
    int ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    dispatcher_->setWindowSize(w, h, pw, ph);
}

void AppHost::quit() {
    if (dispatcher_) {
        dispatcher_->requestQuit();
    } else {
        // With no dispatcher yet to hold the request, the flag keeps it until run, which then does
        // not enter the loop.
        quitBeforeRun_ = true;
    }
    loop_.requestStop();
}

int AppHost::windowedWidth() const {
    // SDL would report the size of the full screen here, so the remembered size is given instead.
    if (fullscreen_) {
        return windowedWidth_;
    }
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int AppHost::windowedHeight() const {
    if (fullscreen_) {
        return windowedHeight_;
    }
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

void AppHost::toggleFullscreen() {
    const bool wanted = !fullscreen_;
    if (wanted) {
        // Read before the switch, as afterwards the window has the size of the screen.
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    }
    if (SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logLine(std::string("Could not change the full screen: ") + SDL_GetError());
        // fullscreen_ still tells the state the window is really in, and the toggle handler is not
        // called.
        return;
    }
    fullscreen_ = wanted;
    if (!wanted) {
        // Not every window manager gives the old size back by itself.
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    }
    logLine(wanted ? "Full screen" : "Windowed");
    if (settings_.onFullscreenToggled) {
        settings_.onFullscreenToggled();
    }
}

void AppHost::clearAndPresent() {
    glViewport(0, 0, drawableWidth(), drawableHeight());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SDL_GL_SwapWindow(window_);
}

int AppHost::run(AppDelegate& delegate) {
    delegate_ = &delegate;
    dispatcher_ = std::make_unique<SdlEventDispatcher>(delegate, errors_);
    dispatcher_->setOnToggleFullscreen([this] { toggleFullscreen(); });
    // The app laid its screens out for the window as it was opened; a size it has had since
    // shows that same area.
    dispatcher_->setWindowSize(startupWindowWidth_, startupWindowHeight_, startupDrawableWidth_,
                               startupDrawableHeight_);
    // The opening size has to go in first; this second call then gives the dispatcher the size the
    // window has now.
    refreshWindowSize();
    if (quitBeforeRun_) {
        dispatcher_->requestQuit();
    }
    if (!dispatcher_->quitRequested()) {
        loop_.run();
    }
    // The delegate belongs to the caller and may go after run returns. The dispatcher stays, so
    // stageFit still answers with the latest size.
    delegate_ = nullptr;
    return 0;
}

void AppHost::pumpEvents() {
    // A signal goes ahead of the queued events, which are then left unread. takePending gives 0
    // when none has come.
    if (const int signal = QuitSignals::takePending(); signal != 0) {
        logLine("Quitting on signal " + std::to_string(signal));
        quit();
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The new size must reach the dispatcher first, or the delegate would be told the old
            // fit.
            refreshWindowSize();
            const StageFit fit = dispatcher_->stageFit();
            errors_.run([&] { delegate_->onResize(fit); });
        }
        dispatcher_->dispatch(event);
        // Checked after each event, so that nothing queued behind a quit reaches the delegate.
        if (dispatcher_->quitRequested()) {
            loop_.requestStop();
            return;
        }
    }
}

void AppHost::runFrame(double elapsedSeconds) {
    errors_.run([&] { delegate_->onFrame(elapsedSeconds); });
    // Run apart from onFrame, so an exception there does not keep the frame from being drawn and
    // swapped.
    errors_.run([&] { delegate_->onRender(); });
    SDL_GL_SwapWindow(window_);
    // The swap comes first, so the last frame is still shown when the limit ends the run.
    if (settings_.frameLimit > 0 && loop_.frameCount() >= settings_.frameLimit) {
        quit();
    }
}

} // namespace platform
