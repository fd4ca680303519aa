#pragma once

#include "SplashScreen.hpp"
#include "interfaces/IAssetLoader.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/AlertService.hpp"
#include "platform/runtime/TimerService.hpp"
#include "platform/runtime/UncaughtErrorHook.hpp"
#include "platform/services/CrashReporter.hpp"
#include "platform/services/ServiceSettings.hpp"
#include "scenes/MainScene.hpp"
#include "shell/OutsideServices.hpp"
#include "shell/ServiceStartChain.hpp"
#include "shell/StartupLoader.hpp"
#include "shell/UncaughtErrorLog.hpp"

#include <functional>
#include <memory>

namespace game {

// The application's root object: brings the system up on the fitted design stage,
// shows the splash, loads the start-up sets, puts the scene holder up and starts the
// outside services; then handles the lifecycle, the back and home keys and errors.
class Main {
public:
    static constexpr std::int64_t LOAD_DELAY_MS = 500;

    // What the root object runs on; empty functions do nothing.
    struct Platform {
        platform::TimerService* timers = nullptr;
        platform::AlertService* alerts = nullptr;
        // The display root; the splash and the scene holder are its children.
        std::shared_ptr<platform::DisplayObjectContainer> root;
        std::shared_ptr<platform::Clock> frameClock;
        // The splash set lives in a store of its own, so a purge of the main store
        // never takes a texture from the splash while it shows.
        IAssetLoader* splashStore = nullptr;
        SplashScreen::TextureLookup splashTextures;
        std::function<void()> releaseSplashStore;
        IAssetLoader* mainStore = nullptr;
        std::function<void(double)> setMainStoreScaleFactor;
        // Runs once the start-up sets are in (fonts to bilinear smoothing).
        std::function<void()> setupAssets;
        std::function<void()> loadProfile;
        std::function<void(double fps)> setFrameRate;
        std::function<void()> startRendering;
        std::function<void()> stopRendering;
        std::function<void()> clearAndPresent;
        MainScene::Factories scenes;
        platform::ServiceSettings settings;
        OutsideServices::Clients services;
    };

    explicit Main(Platform platform);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    static Main* instance();

    // Fits the 800 x 500 stage over a screen of `width` x `height` pixels.
    void init(double width, double height);
    // The GPU context exists (only the first notice counts).
    void onContextCreated();
    void onDeactivate();
    void onActivate();
    // Every way of quitting comes here: what is unsaved is written and waited for.
    void onExiting();
    // True when the key was handled here (its default action is then prevented).
    bool onKeyDown(int keyCode);
    // The key a desktop key stands for: Escape is the device's back key wherever no play
    // runs (in a play it pauses and resumes).
    static int deviceKeyFor(int keyCode);
    // From a play's launch until its tally, pause panel and helps included; the continue
    // offer comes after the pet's end.
    static bool playRuns();
    void onUnCaughtError(const platform::UncaughtError& error);

    std::shared_ptr<platform::CrashReporter> crashReporter;
    bool isContextReady = false;
    bool wasMuted = false;

    const std::shared_ptr<MainScene>& mainScene() const { return mainScene_; }
    const std::shared_ptr<SplashScreen>& splash() const { return splash_; }
    const StartupLoader& startupLoader() const { return loader_; }
    bool isStarted() const { return started_; }

private:
    void loadSplashFiles();
    void onSplashLoaded();
    void startup();
    void onGiveUp();

    Platform platform_;
    ServiceStartChain startupSdks_;
    StartupLoader loader_;
    std::shared_ptr<SplashScreen> splash_;
    std::shared_ptr<MainScene> mainScene_;
    platform::TimerId loadTimer_ = 0;
    bool splashLoading_ = false;
    bool started_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Made at the first error, on the storage folder the profile uses; it counts repeats.
    std::unique_ptr<UncaughtErrorLog> errorLog_;
};

} // namespace game
