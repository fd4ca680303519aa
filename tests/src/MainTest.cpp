/*
 * Drives Main from construction to the main menu and beyond without a window or a real clock. The
 * fixture hands Main a Platform built of fakes and callbacks that note what they were asked; tests
 * then act as the host by calling init, onContextCreated, onKeyDown, onDeactivate or
 * onUnCaughtError, report loads done or failed, and move the timers. Start-up has a fixed order:
 * context, splash load, a wait, main load, then the menu. Much state is global, such as the
 * broadcaster, the navigation stack and the mute flag, so the fixture sets it up and puts it back
 * around a test.
 */
#include "Main.hpp"
#include "shell/UncaughtErrorLog.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "constants/ApplicationConstants.hpp"
#include "global/Broadcaster.hpp"
#include "global/ExitApplication.hpp"
#include "global/FrameClock.hpp"
#include "global/GlobalServices.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/display/Quad.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "platform/storage/AtomicFileWriter.hpp"
#include "platform/storage/FixedFreeSpaceProbe.hpp"
#include "scenes/DefaultScene.hpp"
#include "support/FakeAssetLoader.hpp"
#include "support/LogCapture.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/TempDirectory.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Tracker.hpp"
#include "wiring/ApplicationWiring.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace game {
namespace {

class NamedScene : public DefaultScene {
public:
    explicit NamedScene(std::string name) : sceneName(std::move(name)) {}
    std::string sceneName;
};

// Keeps version and message joined by a space, so a report reads like "0.3 late"; the third
// argument is dropped. Starting only sets a flag, which lets a test see when Main does it.
class FakeCrashReporter : public platform::CrashReporter {
public:
    void start() override { started = true; }
    bool isStarted() const override { return started; }
    void sendReport(const std::string& version, const std::string& message,
                    const std::string&) override {
        reports.push_back(version + " " + message);
    }
    bool started = false;
    std::vector<std::string> reports;
};

class MainTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The broadcaster outlives a test, so listeners left behind would capture a fixture that
        // is gone.
        broadcaster().removeAllListeners();
        Tracker::configure(analytics, "UA-00000000-0");
        wireApplicationHooks(nullptr, {});
        GameAudio::configure({audio, {}, &timers, [] { return Application::isMuted; }, {}});
        setExitHandler([this] { ++exits; });
        for (const char* event :
             {ApplicationEvent::BACK, ApplicationEvent::HOME, ApplicationEvent::ACTIVATE,
              ApplicationEvent::DEACTIVATE, ApplicationEvent::DATA_SAVED}) {
            broadcaster().addEventListener(
                event, [this](const ApplicationEvent& e) { events.push_back(e.type()); });
        }
        for (const char* name : {"quillfenLogo", "kavoLogo", "copyright"}) {
            splashTextures[name] = renderer.createTexture(100, 50, nullptr);
        }
    }
    void TearDown() override {
        // Main goes first, while the globals and handlers it works with are still in place; the
        // rest then drops what points at this fixture.
        main.reset();
        NavigationStack::clear();
        broadcaster().removeAllListeners();
        Tracker::configure(nullptr, std::nullopt);
        Application::hooks = {};
        Application::isMuted = false;
        GameAudio::configure({});
        setExitHandler({});
        GlobalServices::reset();
        // init may have set this static to 2, which would carry over into later tests.
        ApplicationConstants::SCALE_RESOLUTION = 1;
    }

    // The pointers and closures refer to the fixture, so a Main must not outlive it.
    Main::Platform platformFor() {
        Main::Platform p;
        p.timers = &timers;
        p.alerts = &alerts;
        p.root = root;
        p.splashStore = &splashStore;
        p.splashTextures = [this](const std::string& name) -> std::shared_ptr<platform::Texture> {
            auto it = splashTextures.find(name);
            return it == splashTextures.end() ? nullptr : it->second;
        };
        p.releaseSplashStore = [this] {
            // Notes whether the splash is still on the root when its store is released; textures
            // must not be freed while the splash can still draw them.
            calls.push_back(std::string("release splash, splash on root: ") +
                            (root->getChildByName("splash") ? "yes" : "no"));
        };
        p.mainStore = &mainStore;
        p.setMainStoreScaleFactor = [this](double f) { storeScale = f; };
        p.setupAssets = [this] { calls.push_back("setup assets"); };
        p.setFrameRate = [this](double fps) { frameRates.push_back(fps); };
        p.startRendering = [this] { calls.push_back("start rendering"); };
        p.stopRendering = [this] { calls.push_back("stop rendering"); };
        p.clearAndPresent = [this] { calls.push_back("clear and present"); };
        p.scenes.mainMenu = [this] {
            ++menusMade;
            return std::make_shared<NamedScene>("menu");
        };
        p.settings = platform::ServiceSettings::parse("crash_reporter.api_key = KEY\n");
        p.services.makeCrashReporter = [this](const std::string&, const std::string&) {
            return reporter;
        };
        return p;
    }
    void build(double width = 960, double height = 540) {
        // The new Main is built before the assignment destroys an old one, so loops that build
        // repeatedly reset main first to keep two from being alive at once.
        main = std::make_unique<Main>(platformFor());
        main->init(width, height);
    }
    // Context, splash set, the 500 ms wait, and a successful start-up load.
    void startUp() {
        build();
        main->onContextCreated();
        splashStore.report(1);
        // The main load is only requested when this wait ends, so reporting it done any earlier
        // would answer a load that has not begun.
        timers.advance(Main::LOAD_DELAY_MS);
        mainStore.report(1);
    }

    platform::ManualTimerService timers;
    platform::ScriptedAlertService alerts;
    platform::NullRenderer renderer;
    std::shared_ptr<platform::DisplayObjectContainer> root =
        std::make_shared<platform::DisplayObjectContainer>();
    testsupport::FakeAssetLoader splashStore;
    testsupport::FakeAssetLoader mainStore;
    std::map<std::string, std::shared_ptr<platform::Texture>> splashTextures;
    std::shared_ptr<testsupport::RecordingAnalytics> analytics =
        std::make_shared<testsupport::RecordingAnalytics>();
    std::shared_ptr<platform::RecordingAudioOutput> audio =
        std::make_shared<platform::RecordingAudioOutput>();
    std::shared_ptr<FakeCrashReporter> reporter = std::make_shared<FakeCrashReporter>();
    std::unique_ptr<Main> main;
    std::vector<std::string> calls;
    std::vector<std::string> events;
    std::vector<double> frameRates;
    double storeScale = 0;
    int menusMade = 0;
    int exits = 0;
};

TEST_F(MainTest, FitsTheDesignStageToTheScreen) {
    struct Case {
        double width, height;
        int scaleResolution;
        double storeScale;
        platform::Rectangle bounds;
    };
    // The stage is 800 by 500 and the larger of the two scales wins, so the screen is filled and
    // the overflow cropped evenly. At 1201x1000 the scales are 1.50125 and 2; dividing by 2 leaves
    // 600.5 by 500 visible, and (800 - 600.5) / 2 gives x 99.75. The texture resolution goes by
    // width here, 1 at 1200 and 2 at 1201, and the store scale is 1.2 times it.
    const Case cases[] = {
        {960, 540, 1, 1.2, {0, 25, 800, 450}},        {1000, 1000, 1, 1.2, {150, 0, 500, 500}},
        {800, 500, 1, 1.2, {0, 0, 800, 500}},         {1200, 750, 1, 1.2, {0, 0, 800, 500}},
        {1201, 1000, 2, 2.4, {99.75, 0, 600.5, 500}}, {2560, 1440, 2, 2.4, {0, 25, 800, 450}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        build(c.width, c.height);
        EXPECT_EQ(ApplicationConstants::SCALE_RESOLUTION, c.scaleResolution);
        EXPECT_DOUBLE_EQ(storeScale, c.storeScale);
        const auto& b = getScreenBounds();
        EXPECT_NEAR(b.x, c.bounds.x, 1e-3);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-3);
        EXPECT_NEAR(b.width, c.bounds.width, 1e-3);
        EXPECT_NEAR(b.height, c.bounds.height, 1e-3);
        main.reset();
    }
}

TEST_F(MainTest, StartsUpThroughTheSplashToTheMainMenu) {
    build();
    EXPECT_EQ(frameRates, (std::vector<double>{60}));
    main->onContextCreated();
    // The repeated context event must not start a second splash: one "start rendering" is recorded
    // after the report.
    main->onContextCreated();
    ASSERT_EQ(splashStore.lastLoad.size(), 1u);
    EXPECT_EQ(splashStore.lastLoad[0].path, "assets/textures/splash/1x");
    EXPECT_EQ(root->numChildren(), 0);

    splashStore.report(1);
    ASSERT_NE(root->getChildByName("splash"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"start rendering"}));
    timers.advance(499);
    EXPECT_EQ(mainStore.loads, 0);
    timers.advance(1);
    EXPECT_EQ(mainStore.loads, 1);
    EXPECT_EQ(mainStore.lastLoad.size(), 8u);

    mainStore.report(1);
    EXPECT_TRUE(main->isStarted());
    EXPECT_EQ(root->getChildByName("splash"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"start rendering", "setup assets",
                                               "release splash, splash on root: no"}));
    ASSERT_NE(main->mainScene(), nullptr);
    EXPECT_EQ(main->mainScene()->parent(), root.get());
    EXPECT_EQ(menusMade, 1);
    EXPECT_EQ(NavigationStack::getLength(), 1);
    EXPECT_EQ(analytics->hits, (std::vector<std::string>{"page main_menu"}));

    // Counted from the end of start-up, the reporter is made and started at 25000 ms, not a
    // millisecond sooner.
    timers.advance(24999);
    EXPECT_EQ(main->crashReporter, nullptr);
    timers.advance(1);
    EXPECT_EQ(main->crashReporter, reporter);
    EXPECT_TRUE(reporter->started);
}

TEST_F(MainTest, AStartUpWithinASecondNeverShowsTheSecondLogo) {
    build();
    main->onContextCreated();
    splashStore.report(1);
    // Held here because the splash is removed from the root and must still be asked about its
    // state.
    auto splash = main->splash();
    timers.advance(999);
    EXPECT_FALSE(splash->showsSecondLogo());
    mainStore.report(1);
    // Runs past the 1000 ms mark: the logo change that was still due must not happen on a disposed
    // splash.
    timers.advance(5000);
    EXPECT_FALSE(splash->showsSecondLogo());
    EXPECT_TRUE(splash->isDisposed());
}

TEST_F(MainTest, TheSplashShowsTheSecondLogoAfterASecond) {
    build();
    main->onContextCreated();
    splashStore.report(1);
    timers.advance(1000);
    EXPECT_TRUE(main->splash()->showsSecondLogo());
    EXPECT_TRUE(main->splash()->quillfenLogo()->isDisposed());
}

TEST_F(MainTest, AfterGivingUpTheSplashStaysAndBackStillLeaves) {
    build();
    main->onContextCreated();
    splashStore.report(1);
    timers.advance(500);
    // Each failure is followed by enough time for a retry. The load at 500 ms and two retries make
    // 3; the third failure brings one alert and no fourth load.
    for (int attempt = 0; attempt < 3; ++attempt) {
        mainStore.fail();
        timers.advance(2000);
    }
    EXPECT_EQ(mainStore.loads, 3);
    EXPECT_EQ(alerts.shown().size(), 1u);
    EXPECT_NE(root->getChildByName("splash"), nullptr);
    EXPECT_EQ(main->mainScene(), nullptr);
    EXPECT_EQ(splashStore.purges, 0); // the splash's own store is never purged
    main->onKeyDown(platform::KeyCodes::HOME);
    // Before start-up has finished, Back on an empty stack does not exit (see BackKey); once
    // loading has been given up it must, or the player would be stuck on the splash.
    main->onKeyDown(platform::KeyCodes::BACK);
    EXPECT_EQ(exits, 1);
}

TEST_F(MainTest, BackKey) {
    struct Case {
        const char* name;
        bool started;
        int expectedExits;
    };
    // Back in both rows broadcasts one BACK event and leaves the stack empty. Only the started row
    // has an entry, pushed for the main menu, and taking it exits the app.
    const Case cases[] = {{"empty stack during the splash", false, 0}, {"main menu", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        exits = 0;
        NavigationStack::clear();
        if (c.started) {
            startUp();
        } else {
            build();
        }
        events.clear();
        EXPECT_TRUE(main->onKeyDown(platform::KeyCodes::BACK));
        EXPECT_EQ(exits, c.expectedExits);
        EXPECT_EQ(events, (std::vector<std::string>{ApplicationEvent::BACK}));
        EXPECT_TRUE(NavigationStack::isEmpty());
        main.reset();
    }
}

TEST_F(MainTest, HomeDuringTheSplashClearsTheStackAndStartUpGoesOn) {
    build();
    main->onContextCreated();
    splashStore.report(1);
    NavigationStack::addEvent([] {});
    EXPECT_TRUE(main->onKeyDown(platform::KeyCodes::HOME));
    EXPECT_TRUE(NavigationStack::isEmpty());
    EXPECT_EQ(events, (std::vector<std::string>{ApplicationEvent::HOME}));
    // Home must not cancel the pending wait: the load still begins at 500 ms and ends in the menu.
    timers.advance(500);
    mainStore.report(1);
    EXPECT_TRUE(main->isStarted());
}

// The pause panel quiets the play's music; Home takes the panel away without its exit, and
// the music must come back all the same, for the track playing and for the next one.
TEST_F(MainTest, HomeReplacesTheMainMenuAndRemovesPanels) {
    // This lookup makes a sound for any name, so music really opens a channel whose volume can be
    // followed.
    GameAudio::configure({audio,
                          [this](const std::string& name) { return audio->makeSound(name); },
                          &timers,
                          [] { return Application::isMuted; },
                          {}});
    startUp();
    GameAudio::playMusic("music0");
    auto firstMenu = MainScene::currentScene();
    auto panel = PauseMenu::create();
    panel->animateIn();
    main->mainScene()->addChild(panel);
    ASSERT_DOUBLE_EQ(GameAudio::musicSoundChannel->volume(), 0) << "the panel quiets the play";
    // An extra entry on top of the menu's own. The length of 1 after Home shows that the stack was
    // cleared and only the new menu's entry put on it.
    NavigationStack::addEvent([] {});
    main->onKeyDown(platform::KeyCodes::HOME);
    EXPECT_NE(MainScene::currentScene(), firstMenu);
    EXPECT_TRUE(std::dynamic_pointer_cast<DefaultScene>(firstMenu)->isDisposed());
    EXPECT_TRUE(panel->isDisposed());
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(main->mainScene()->numChildren(), 1);
    EXPECT_EQ(NavigationStack::getLength(), 1);
    EXPECT_EQ(GameAudio::quietLoopHolds(), 0);
    EXPECT_DOUBLE_EQ(GameAudio::musicSoundChannel->volume(), 1) << "the music is back";
    GameAudio::playMusic("menuMusic");
    EXPECT_DOUBLE_EQ(audio->music()->volume(), 1) << "and the next track plays out loud";
    EXPECT_FALSE(main->onKeyDown(platform::KeyCodes::SPACE));
}

TEST_F(MainTest, DeactivationMutesAndSavesOnlyWhenTheSoundWasOn) {
    struct Case {
        bool mutedBefore;
        int expectedSaves;
    };
    // With sound on, muting on deactivation and unmuting on activation each save once, which makes
    // 2. When the player had muted already neither step runs, so there are 0 saves and the output
    // keeps volume 1.
    for (const Case c : {Case{false, 2}, Case{true, 0}}) {
        SCOPED_TRACE(c.mutedBefore);
        build();
        main->onContextCreated();
        Application::isMuted = c.mutedBefore;
        events.clear();
        calls.clear();
        frameRates.clear();
        main->onDeactivate();
        EXPECT_TRUE(Application::isMuted);
        EXPECT_EQ(audio->globalVolume(), c.mutedBefore ? 1 : 0);
        main->onActivate();
        EXPECT_EQ(Application::isMuted, c.mutedBefore);
        EXPECT_EQ(frameRates, (std::vector<double>{0, 60}));
        EXPECT_EQ(calls, (std::vector<std::string>{"stop rendering", "clear and present",
                                                   "start rendering"}));
        const auto saves = std::count(events.begin(), events.end(), ApplicationEvent::DATA_SAVED);
        EXPECT_EQ(saves, c.expectedSaves);
        EXPECT_EQ(events.back(), ApplicationEvent::ACTIVATE);
        main.reset();
        Application::isMuted = false;
        GameAudio::setGlobalVolume(1);
    }
}

TEST_F(MainTest, DeactivationWritesAnUnsavedChangeEvenWhileMuted) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("main_deactivate_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto writer = std::make_shared<platform::AtomicFileWriter>();
    Application::setEnvironment(
        {dir, &timers, writer, std::make_shared<platform::FixedFreeSpaceProbe>()});
    build();
    main->onContextCreated();
    Application::isMuted = true; // muting again on deactivation asks for no save
    Application::total_coins += 5;
    Application::saveAll(); // only scheduled
    main->onDeactivate();
    EXPECT_FALSE(Application::hasUnsavedChanges);
    // Looked for before waitIdle, so the write must be finished when onDeactivate returns; the app
    // may get no more time after that.
    EXPECT_TRUE(std::filesystem::exists(dir / ApplicationConstants::PLAYER_FILE_NAME));
    main.reset();
    // Lets the writer finish before its folder is deleted, then drops the environment, which
    // points at this fixture's timers.
    writer->waitIdle();
    Application::setEnvironment({});
    std::filesystem::remove_all(dir);
}

TEST_F(MainTest, UncaughtErrorsReachTheCrashReporterOnlyOnceItHasStarted) {
    startUp();
    // 10 s is before the reporter's 25 s start and 30 s is after it, so only the late error is
    // reported. Analytics gets both real errors whatever the time, but the one flagged false gives
    // no hit: the 3 are the page view and two exceptions.
    timers.advance(10000);
    main->onUnCaughtError({"early", true, nullptr});
    main->onUnCaughtError({"not an error object", false, nullptr});
    timers.advance(20000);
    main->onUnCaughtError({"late", true, nullptr});
    EXPECT_EQ(reporter->reports, (std::vector<std::string>{"0.3 late"}));
    EXPECT_EQ(std::count(analytics->hits.begin(), analytics->hits.end(), "exception early"), 1);
    EXPECT_EQ(std::count(analytics->hits.begin(), analytics->hits.end(), "exception late"), 1);
    EXPECT_EQ(analytics->hits.size(), 3u);
}

// Whatever the services, every uncaught error leaves its type and message in the log and
// in the crash file of the storage folder.
TEST_F(MainTest, EveryUncaughtErrorIsLoggedAndKeptInTheCrashFile) {
    testsupport::TempDirectory storage;
    // No writer and no free space probe: the crash file has to be written without them.
    Application::setEnvironment({storage.path(), &timers, nullptr, nullptr});
    build();
    testsupport::LogCapture log;
    struct Case {
        platform::UncaughtError error;
        const char* type;
    };
    // The type comes from the exception pointer where it holds a standard exception. A thrown int
    // with the flag false gives "non-error value", and a null pointer with the flag true gives
    // plain "error".
    const std::vector<Case> table = {
        {{"index 9 of 3", true, std::make_exception_ptr(std::out_of_range("index 9 of 3"))},
         "std::out_of_range"},
        {{"no such pet", true, std::make_exception_ptr(std::runtime_error("no such pet"))},
         "std::runtime_error"},
        {{"42", false, std::make_exception_ptr(42)}, "non-error value"},
        {{"bare", true, nullptr}, "error"},
    };
    for (const Case& row : table) {
        main->onUnCaughtError(row.error);
        EXPECT_TRUE(log.contains(std::string(row.type) + ": " + row.error.message)) << row.type;
    }
    EXPECT_EQ(reporter->reports.size(), 0u) << "the crash reporter has not started";
    std::ifstream file(storage.path() / UncaughtErrorLog::FILE_NAME);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_NE(lines[i].find(table[i].type), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find(table[i].error.message), std::string::npos) << lines[i];
    }
    main.reset();
    // Cleared before storage goes out of scope, as the environment names its folder.
    Application::setEnvironment({});
}

} // namespace
} // namespace game
