#include "AppShell.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "constants/ApplicationConstants.hpp"
#include "constants/FontNames.hpp"
#include "data/GameObjectPool.hpp"
#include "global/ExitApplication.hpp"
#include "global/GlobalServices.hpp"
#include "global/TextureLookup.hpp"
#include "menu/panels/PanelServices.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/runtime/AppHost.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/MemoryHints.hpp"
#include "platform/runtime/StageFitViewport.hpp"
#include "platform/services/LocalAdNetworkSdk.hpp"
#include "platform/services/LocalAnalyticsService.hpp"
#include "platform/services/LocalCrashReporter.hpp"
#include "platform/services/LocalInterstitialAdNetwork.hpp"
#include "platform/services/LocalRewardedVideoMediation.hpp"
#include "platform/services/LocalVideoAdNetwork.hpp"
#include "platform/storage/FilesystemFreeSpaceProbe.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/SceneFactories.hpp"
#include "utils/Tracker.hpp"
#include "wiring/ApplicationWiring.hpp"
#include "wiring/MenuWiring.hpp"

namespace game {

AppShell::Host AppShell::Host::over(platform::AppHost& app) {
    Host host;
    host.timers = &app.timers();
    host.errors = &app.errors();
    host.stageFit = app.stageFit();
    host.setFrameRate = [&app](double fps) { app.setFrameRate(fps); };
    host.clearAndPresent = [&app] { app.clearAndPresent(); };
    host.quit = [&app] { app.quit(); };
    return host;
}

AppShell::AppShell(Host host)
    : host_(std::move(host)), stage_(std::make_shared<platform::Stage>()),
      frameClock_(std::make_shared<platform::Clock>()) {
    const auto& dirs = *host_.directories;
    const auto storage = dirs.storageDirectory();
    // Before anything reads or writes the folder, or any state of the game is set up.
    storageLock_ =
        platform::FolderLock::take(storage, ApplicationConstants::STORAGE_LOCK_FILE_NAME);
    if (storageLock_.state() == platform::FolderLock::State::HeldElsewhere) {
        refuseStart();
        return;
    }
    if (storageLock_.state() == platform::FolderLock::State::Unavailable) {
        platform::logLine("Storage folder not locked (" + storageLock_.error() +
                          "): another game on it would go unnoticed");
    }
    stage_->clock().add(frameClock_);
    stage_->setColor(0x000000);
    host_.renderer->setViewport(platform::toStageViewport(host_.stageFit));
    host_.renderer->setClearColor(0x000000);

    splashAssets_ =
        std::make_shared<platform::AssetManager>(host_.renderer, dirs.applicationDirectory());
    splashLoader_ = std::make_shared<AssetManagerLoader>(splashAssets_);
    mainAssets_ =
        std::make_shared<platform::AssetManager>(host_.renderer, dirs.applicationDirectory());
    mainAssets_->setNumParallelLoads(6);
    // Only the start-up loads into it, under the still splash: frames may be longer there.
    mainAssets_->setUploadBudgetMs(STARTUP_UPLOAD_BUDGET_MS);
    mainAssets_->setAudioOutput(host_.audio);
    mainLoader_ = std::make_shared<AssetManagerLoader>(mainAssets_);
    GlobalServices::assets = mainAssets_;
    GlobalServices::renderer = host_.renderer;
    GlobalServices::nativeStage = stage_;

    const auto settings =
        platform::ServiceSettings::load(storage / ApplicationConstants::SERVICE_SETTINGS_FILE_NAME);
    Tracker::configure(std::make_shared<platform::LocalAnalyticsService>(storage),
                       settings.get(ApplicationConstants::ANALYTICS_TRACKING_ID_SETTING));

    GameAudio::configure({host_.audio, [this](const std::string& name) { return findSound(name); },
                          host_.timers, [] { return Application::isMuted; },
                          [] { return Application::isMusicMuted; }});

    profileWriter_ = std::make_shared<platform::AtomicFileWriter>();
    Application::setEnvironment({storage, host_.timers, profileWriter_,
                                 std::make_shared<platform::FilesystemFreeSpaceProbe>()});
    wireApplicationHooks(host_.urlOpener,
                         [this] { return main_ ? main_->crashReporter : nullptr; });
    setExitHandler(host_.quit);

    Main::Platform p;
    p.timers = host_.timers;
    p.alerts = host_.alerts;
    p.root = stage_;
    p.frameClock = frameClock_;
    p.splashStore = splashLoader_.get();
    p.splashTextures = [this](const std::string& name) { return splashAssets_->getTexture(name); };
    p.releaseSplashStore = [this] { splashAssets_->purge(); };
    p.mainStore = mainLoader_.get();
    p.setMainStoreScaleFactor = [this](double factor) { mainAssets_->setScaleFactor(factor); };
    p.setupAssets = [this] { setupAssets(); };
    p.loadProfile = [] { Application::startup(); };
    p.setFrameRate = host_.setFrameRate;
    p.startRendering = [this] { rendering_ = true; };
    p.stopRendering = [this] { rendering_ = false; };
    p.clearAndPresent = host_.clearAndPresent;
    const MenuHooksPtr menuHooks = MenuWiring::makeMenuHooks();
    scaleSwitch_ = std::make_unique<TextureScaleSwitch>(TextureScaleSwitch::Setup{
        host_.renderer, dirs.applicationDirectory(), mainAssets_,
        [this] { return main_ && main_->isStarted() && !Main::playRuns(); },
        [this] {
            setupAssets();
            // Pooled pieces keep the pictures they were made with.
            GameObjectPool::reset();
        }});
    p.scenes = switchingScenes(makeSceneFactories(host_.renderer, dirs.applicationDirectory(),
                                                  *host_.timers, menuHooks,
                                                  MenuWiring::makePlayShellHooks(menuHooks)));
    p.settings = settings;
    p.services.interstitial = std::make_shared<platform::LocalInterstitialAdNetwork>();
    p.services.video = std::make_shared<platform::LocalVideoAdNetwork>();
    p.services.adSdk = std::make_shared<platform::LocalAdNetworkSdk>();
    localVideo_ = std::make_shared<platform::LocalRewardedVideoMediation>(
        platform::LocalRewardedVideoMediation::Setup{
            host_.timers, platform::LocalRewardedVideoSettings::from(settings), stage_,
            [this] {
                const auto shown = host_.stageFit.screenBounds();
                return platform::Rectangle{shown.x, shown.y, shown.width, shown.height};
            },
            FontNames::DARORIZU});
    p.services.mediation = localVideo_;
    PanelServices::mediation = p.services.mediation;
    PanelServices::alerts = host_.alerts;
    PanelServices::timers = host_.timers;
    p.services.makeCrashReporter = [storage](const std::string& key, const std::string& version) {
        return std::make_shared<platform::LocalCrashReporter>(storage, key, version);
    };
    main_ = std::make_unique<Main>(std::move(p));
    if (host_.errors) {
        host_.errors->setHandler(
            [this](const platform::UncaughtError& error) { main_->onUnCaughtError(error); });
    }
    main_->init(host_.stageFit.windowWidth(), host_.stageFit.windowHeight());
    splashAssets_->setScaleFactor(ApplicationConstants::SCALE_RESOLUTION * 1.2);
    // The GL context exists once the host is up.
    main_->onContextCreated();
}

MainScene::Factories AppShell::switchingScenes(MainScene::Factories factories) {
    for (MainScene::SceneFactory* factory :
         {&factories.mainMenu, &factories.loading, &factories.game}) {
        *factory = [this, make = std::move(*factory)] {
            scaleSwitch_->beforeSceneChange();
            return make();
        };
    }
    return factories;
}

void AppShell::refuseStart() {
    platform::logLine("Another game is running on the storage folder " +
                      host_.directories->storageDirectory().string() + ": this one quits");
    auto quit = host_.quit;
    if (host_.alerts && host_.alerts->available()) {
        host_.alerts->showAlert(ALREADY_RUNNING_TITLE, ALREADY_RUNNING_MESSAGE, {}, [quit](int) {
            if (quit) {
                quit();
            }
        });
    } else if (quit) {
        quit();
    }
}

AppShell::~AppShell() {
    if (isStartRefused()) {
        return; // nothing of the game was set up, so there is nothing to take down
    }
    main_.reset();
    scaleSwitch_.reset();
    stage_->dispose();
    if (host_.errors) {
        host_.errors->setHandler({});
    }
    setExitHandler({});
    Application::hooks = {};
    if (profileWriter_) {
        profileWriter_->waitIdle();
        profileWriter_->drainCompletions();
    }
    Application::setEnvironment({});
    GameAudio::configure({});
    PanelServices::reset();
    Tracker::configure(nullptr, std::nullopt);
    GlobalServices::reset();
    platform::FontRegistry::clear();
}

std::shared_ptr<platform::Sound> AppShell::findSound(const std::string& name) {
    return mainAssets_->getSound(name);
}

void AppShell::setupAssets() {
    for (const char* name : {FontNames::DARORIZU, FontNames::DARORIZU_EFFECTS}) {
        if (auto font = mainAssets_->getBitmapFont(name)) {
            if (font->texture()) {
                font->texture()->setSmoothing(platform::TextureSmoothing::Bilinear);
            }
            platform::FontRegistry::registerFont(font, name);
        }
    }
}

void AppShell::onFrame(double elapsedSeconds) {
    if (isStartRefused()) {
        return;
    }
    splashAssets_->pump();
    mainAssets_->pump();
    if (profileWriter_) {
        profileWriter_->drainCompletions();
    }
    scaleSwitch_->advance();
    if (rendering_) {
        stage_->clock().advanceTime(elapsedSeconds);
    }
}

void AppShell::onRender() {
    if (rendering_ && framesRendered_ == 0 && !host_.renderer->warmedForFirstFrame()) {
        // The first frame's states one a frame, before it is drawn: built all in that frame
        // they would hold it for the sum of their builds. The window stays black meanwhile.
        shadersToWarm_ = host_.renderer->warmUpNext();
        host_.renderer->renderFrame(*std::make_shared<platform::DisplayObjectContainer>());
        return;
    }
    warmUpShaders();
    if (rendering_) {
        host_.renderer->renderFrame(*stage_);
        ++framesRendered_;
        collectAfterWarmUp();
    }
}

void AppShell::warmUpShaders() {
    // One state a frame, and only where a long frame goes unseen: under the splash once
    // it has been drawn (before it would hold its start-up wait back) and under the loading
    // cover between plays; never in a frame that already sent pictures to the GPU.
    if (!shadersToWarm_ || !rendering_ || framesRendered_ == 0 ||
        splashAssets_->uploadedLastPump() || mainAssets_->uploadedLastPump()) {
        return;
    }
    // Nor when a timer is about to fall due: it would fire that much late (the splash's
    // wait before the start-up load, say).
    constexpr std::int64_t LONGEST_WARM_UP_MS = 60;
    if (const auto due = host_.timers->msUntilNextDue(); due && *due < LONGEST_WARM_UP_MS) {
        return;
    }
    bool covered = !main_->isStarted();
    if (const auto loading =
            std::dynamic_pointer_cast<GameLoadingScene>(MainScene::currentScene())) {
        covered = covered || loading->isLoading() || loading->isGameStarted();
    }
    if (covered) {
        shadersToWarm_ = host_.renderer->warmUpNext();
    }
}

void AppShell::collectAfterWarmUp() {
    // A new scene's first frames make the GPU driver build programs for its draws, and
    // the driver frees its working memory again: given back once they are drawn.
    constexpr int WARM_UP_FRAMES = 30;
    const void* scene = MainScene::currentScene().get();
    if (scene != warmingScene_) {
        warmingScene_ = scene;
        framesInScene_ = 0;
    }
    if (++framesInScene_ == WARM_UP_FRAMES) {
        platform::MemoryHints::collectNow();
    }
}

void AppShell::onTouch(const platform::TouchInput& touch) {
    stage_->processTouch(touch.id, touch.phase, touch.x, touch.y);
}

bool AppShell::onKeyDown(int keyCode) {
    if (isStartRefused()) {
        return false;
    }
    const int key = Main::deviceKeyFor(keyCode);
    // A video on screen owns the keys, as a real one in front of the game would.
    if (localVideo_ && localVideo_->takeKeyDown(key)) {
        return true;
    }
    if (main_->onKeyDown(key)) {
        return true;
    }
    return stage_->dispatchKeyDown(key);
}

void AppShell::onKeyUp(int keyCode) {
    stage_->dispatchKeyUp(keyCode);
}

void AppShell::onActivate() {
    if (isStartRefused()) {
        return;
    }
    main_->onActivate();
}

void AppShell::onDeactivate() {
    if (isStartRefused()) {
        return;
    }
    stage_->cancelTouches();
    main_->onDeactivate();
}

void AppShell::onExiting() {
    if (isStartRefused()) {
        return;
    }
    main_->onExiting();
}

void AppShell::onResize(const platform::StageFit& fit) {
    host_.stageFit = fit;
    host_.renderer->setViewport(platform::toStageViewport(fit));
    if (localVideo_) {
        localVideo_->fitVideoToWindow();
    }
    if (scaleSwitch_) {
        scaleSwitch_->onResize(fit);
    }
    // The screens were laid out for the area shown at start-up; a window of another shape
    // shows that area whole with bars, and nothing is drawn or touched in the bars.
    const auto& shown = fit.shownArea();
    auto frame = std::make_shared<platform::Quad>(shown.width, shown.height);
    frame->setPosition(shown.x, shown.y);
    stage_->setMask(frame);
}

} // namespace game
