/*
 * Carries the application from its first screen to its exit. Control runs as a chain: the first
 * context notice loads the splash set, the splash starts a timer, the timer starts the loader, and
 * the loader ends in startup or onGiveUp. init has to come before the context notice, because the
 * splash directory is named from the scale it sets. The key, lifecycle and error handlers can run
 * at various points of that chain, so they test what exists before using it.
 */
#include "Main.hpp"

#include "Application.hpp"
#include "animation/motion/MotionEngine.hpp"
#include "constants/ApplicationConstants.hpp"
#include "events/ApplicationEvent.hpp"
#include "global/BackKey.hpp"
#include "global/Broadcaster.hpp"
#include "global/ExitApplication.hpp"
#include "global/GlobalServices.hpp"
#include "global/SoundSwitch.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/StageFit.hpp"
#include "scenes/GameScene.hpp"
#include "utils/Debug.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Tracker.hpp"

namespace game {
namespace {

// Returned by reference, so the constructor and destructor can assign the pointer through it.
Main*& rootObject() {
    static Main* current = nullptr;
    return current;
}

void call(const std::function<void()>& f) {
    if (f) {
        f();
    }
}

} // namespace

// platform_ is declared before startupSdks_ and loader_, so it is filled by the time their
// initialisers dereference its timers and main store. Both pointers must be non-null. The
// parameter is moved from, so the body reads platform_ only.
Main::Main(Platform platform)
    : platform_(std::move(platform)), startupSdks_(*platform_.timers),
      loader_(*platform_.mainStore, *platform_.timers, platform_.alerts,
              {[this] { startup(); }, [this] { onGiveUp(); }}) {
    rootObject() = this;
    if (platform_.setFrameRate) {
        platform_.setFrameRate(ApplicationConstants::FPS);
    }
    call(platform_.loadProfile);
    // Settled before the motion engine is built, so the engine and GlobalServices run on the same
    // clock.
    if (!platform_.frameClock) {
        platform_.frameClock = std::make_shared<platform::Clock>();
    }
    GlobalServices::frameClock = platform_.frameClock;
    GlobalServices::motionEngine = std::make_shared<MotionEngine>(platform_.frameClock);
}

Main::~Main() {
    *alive_ = false;
    // The timer's callback captures this without a guard, so a pending wait must not outlive the
    // object. Zero means no wait is pending.
    if (loadTimer_ != 0) {
        platform_.timers->cancelTimer(loadTimer_);
    }
    if (splash_) {
        splash_->dispose();
    }
    if (mainScene_) {
        mainScene_->dispose();
    }
    // A Main built later may have taken the slot; its pointer is left alone.
    if (rootObject() == this) {
        rootObject() = nullptr;
    }
}

Main* Main::instance() {
    return rootObject();
}

void Main::init(double width, double height) {
    const platform::StageFit fit(width, height);
    ApplicationConstants::SCALE_RESOLUTION = fit.scaleResolution();
    if (platform_.setMainStoreScaleFactor) {
        platform_.setMainStoreScaleFactor(ApplicationConstants::SCALE_RESOLUTION * 1.2);
    }
    const auto bounds = fit.screenBounds();
    GlobalServices::screenBounds = {bounds.x, bounds.y, bounds.width, bounds.height};
    GlobalServices::contentScale = fit.scale();
}

void Main::onContextCreated() {
    if (isContextReady) {
        return;
    }
    // Also tells onDeactivate and onActivate that rendering may be stopped and started.
    isContextReady = true;
    loadSplashFiles();
}

void Main::loadSplashFiles() {
    if (!platform_.splashStore) {
        onSplashLoaded();
        return;
    }
    splashLoading_ = true;
    platform_.splashStore->enqueueDirectory(
        {"assets/textures/splash/" + std::to_string(ApplicationConstants::SCALE_RESOLUTION) + "x",
         TextureStorage::UncompressedBgra, false, false});
    std::weak_ptr<bool> alive = alive_;
    platform_.splashStore->loadQueue(
        [this, alive](double ratio) {
            // The guard is tested first, since the other conditions lead to members of this
            // object. A ratio of 0.5 is passed over; the first 1 clears splashLoading_, so another
            // report of 1 cannot build a second splash.
            if (!alive.expired() && ratio >= 1 && splashLoading_) {
                splashLoading_ = false;
                onSplashLoaded();
            }
        },
        [](const std::string& message) { platform::logLine("Splash load failed : " + message); });
}

void Main::onSplashLoaded() {
    splash_ = std::make_shared<SplashScreen>(platform_.splashTextures, *platform_.timers);
    splash_->setName("splash");
    if (platform_.root) {
        platform_.root->addChild(splash_);
    }
    // Rendering starts after the splash has joined the root, so the first frame can already show
    // it.
    call(platform_.startRendering);
    loadTimer_ = platform_.timers->startTimer(LOAD_DELAY_MS, [this] {
        // Cleared first, so the destructor does not cancel a timer that has already fired.
        loadTimer_ = 0;
        loader_.loadFiles();
    });
    // The wait need not be idle: the start-up sets are read and decoded meanwhile. Not
    // sooner, so they do not hold the splash's own set back.
    loader_.readAhead();
}

void Main::startup() {
    if (started_) {
        return;
    }
    started_ = true;
    // A copy, so the wrapper set below does not end up in platform_.services.
    OutsideServices::Clients clients = platform_.services;
    auto previous = clients.crashReporterStarted;
    // Keeps the reporter for onUnCaughtError, then passes it to the callback it replaces. The weak
    // pointer guards only the member write: the earlier callback is still called when this object
    // has gone.
    clients.crashReporterStarted = [this, alive = std::weak_ptr<bool>(alive_),
                                    previous](std::shared_ptr<platform::CrashReporter> r) {
        if (!alive.expired()) {
            crashReporter = r;
        }
        if (previous) {
            previous(std::move(r));
        }
    };
    OutsideServices::queueStarts(startupSdks_, platform_.settings, std::move(clients));
    startupSdks_.begin();

    call(platform_.setupAssets);
    // The splash goes before its textures are let go, so nothing shows a released one.
    if (splash_) {
        splash_->removeFromParent(true);
        splash_.reset();
    }
    call(platform_.releaseSplashStore);

    mainScene_ = std::make_shared<MainScene>(platform_.scenes);
    if (platform_.root) {
        platform_.root->addChild(mainScene_);
    }
    Debug::log("MainScene added");
    mainScene_->showMainMenuScene();
    NavigationStack::addEvent(exitApplication);
}

void Main::onGiveUp() {
    // The splash stays; the back key still leaves the app.
    NavigationStack::addEvent(exitApplication);
}

void Main::onDeactivate() {
    // Read before the sound is muted below; afterwards it would be true every time and onActivate
    // could not bring the sound back.
    wasMuted = Application::isMuted;
    if (platform_.setFrameRate) {
        platform_.setFrameRate(0);
    }
    setSoundMuted(true);
    // The app may be killed in the background: whatever is unsaved goes to disk now.
    Application::saveOnDeactivate();
    if (isContextReady) {
        call(platform_.stopRendering);
    }
    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::DEACTIVATE));
}

void Main::onActivate() {
    setSoundMuted(wasMuted);
    if (platform_.setFrameRate) {
        platform_.setFrameRate(ApplicationConstants::FPS);
    }
    if (isContextReady) {
        // The screen is cleared and presented once before regular rendering resumes.
        call(platform_.clearAndPresent);
        call(platform_.startRendering);
    }
    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::ACTIVATE));
}

void Main::onExiting() {
    Application::saveBeforeExit();
    if (errorLog_) {
        errorLog_->flush();
    }
}

bool Main::onKeyDown(int keyCode) {
    if (keyCode == platform::KeyCodes::BACK) {
        pressBackKey();
        return true;
    }
    // The stack is emptied first, then given the exit action again if there is a scene or loading
    // has failed. While loading still runs it stays empty, and startup or onGiveUp adds the action
    // later. The key counts as handled in all three cases.
    if (keyCode == platform::KeyCodes::HOME) {
        NavigationStack::clear();
        if (mainScene_) {
            // Panels on the holder belong to the scene that is about to go.
            mainScene_->removePanels();
            mainScene_->showMainMenuScene();
            NavigationStack::addEvent(exitApplication);
        } else if (loader_.hasGivenUp()) {
            NavigationStack::addEvent(exitApplication);
        }
        dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::HOME));
        return true;
    }
    return false;
}

bool Main::playRuns() {
    // With no current scene the cast gives null too, so the answer is false.
    if (std::dynamic_pointer_cast<GameScene>(MainScene::currentScene()) == nullptr) {
        return false;
    }
    // A pause panel over the continue offer still belongs to the play: Escape resumes it.
    return Application::isGameActive || PauseMenu::showing() != nullptr;
}

int Main::deviceKeyFor(int keyCode) {
    if (keyCode != platform::KeyCodes::ESCAPE) {
        return keyCode;
    }
    // On the main menu Escape becomes BACK, which onKeyDown handles; during a play it stays
    // ESCAPE, which onKeyDown leaves unhandled by returning false.
    return playRuns() ? keyCode : platform::KeyCodes::BACK;
}

void Main::onUnCaughtError(const platform::UncaughtError& error) {
    if (!errorLog_) {
        errorLog_ = std::make_unique<UncaughtErrorLog>(Application::environment().storageDirectory);
    }
    // Recorded before the isError test, so other events reach the log as well but are not sent to
    // the tracker or the crash reporter.
    errorLog_->record(error);
    if (!error.isError) {
        return;
    }
    Tracker::trackException(error.message);
    // Null until the crash reporter service has started. A report that throws is caught, so
    // handling one error does not raise another.
    if (crashReporter) {
        try {
            crashReporter->sendReport(ApplicationConstants::APP_VERSION, error.message, "stage");
        } catch (...) {
            platform::logLine("Crash report could not be written");
        }
    }
}

} // namespace game
