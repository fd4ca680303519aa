#include "shell/AppShell.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "global/GlobalServices.hpp"
#include "global/TextureLookup.hpp"
#include "menu/MainMenu.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/GameWinMessage.hpp"
#include "menu/postplay/ObjectivesMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/preplay/GetStuffOffer.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "menu/preplay/SubLevelButton.hpp"
#include "menu/shop/ShopMenu.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "src/layout/ScreenChecks.hpp"
#include "src/layout/ScreenScan.hpp"
#include "support/OffscreenGlWindow.hpp"
#include "support/TempDirectory.hpp"
#include "utils/NavigationStack.hpp"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>

namespace game {
namespace {

const std::filesystem::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;
const std::filesystem::path SCREENS_DIR = FLUXPAWS_SCREENS_DIR;

// What a check may let pass on purpose: the screen ("" for any), the check, a piece of the
// element's name, and why.
struct IntendedException {
    const char* screen;
    const char* check;
    const char* element;
    const char* reason;
};

const std::vector<IntendedException> INTENDED_EXCEPTIONS = {
    {"rewards", "contrast", "StoreOptionLabel/TextField at alpha 0.30",
     "with every life in stock the Earn Lives offer is switched off and drawn faded on "
     "purpose; the text of an inactive control needs no reading contrast"},
};

bool intended(const std::string& screen, const layoutcheck::Finding& finding) {
    for (const IntendedException& e : INTENDED_EXCEPTIONS) {
        const bool screenMatches = std::string(e.screen).empty() || screen == e.screen;
        const bool elementMatches = finding.element.find(e.element) != std::string::npos ||
                                    finding.detail.find(e.element) != std::string::npos;
        if (screenMatches && finding.check == e.check && elementMatches) {
            return true;
        }
    }
    return false;
}

// Frames for entrances to end before a picture is taken.
constexpr int SETTLE_FRAMES = 150;

struct Shape {
    const char* name;
    int width; // pixels at 1x
    int height;
};

// 4:3, 16:10, 20:9 and 21:9. The 1280-wide shapes are shown at half size for the 1x set
// (the game picks the 2x set above 1200 pixels), and 4:3 at double size for the 2x set.
const Shape SHAPES[] = {
    {"1024x768", 1024, 768},
    {"1280x800", 640, 400},
    {"1280x576", 640, 288},
    {"1280x548", 640, 274},
};

struct Variant {
    Shape shape;
    int pixelScale; // 1 or 2
};

std::string variantName(const Variant& v) {
    return std::string(v.shape.name) + "@" + std::to_string(v.pixelScale) + "x";
}

void PrintTo(const Variant& v, std::ostream* os) {
    *os << variantName(v);
}

// Every screen a player reaches, at one window shape and pixel scale, through the real
// shell on the generated assets and the GL renderer.
class ScreenLayoutTest : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
            GTEST_SKIP() << "the generated asset tree is missing";
        }
        const Variant& v = GetParam();
        window = std::make_unique<testsupport::OffscreenGlWindow>(v.shape.width * v.pixelScale,
                                                                  v.shape.height * v.pixelScale);
        if (!window->ready()) {
            GTEST_SKIP() << window->error();
        }
        renderer = std::make_shared<platform::GlesRenderer>();
        if (!renderer->isValid()) {
            GTEST_SKIP() << "no GL renderer";
        }
        AppShell::Host host;
        host.timers = &timers;
        host.alerts = &alerts;
        host.errors = &errors;
        host.renderer = renderer;
        host.audio = std::make_shared<platform::RecordingAudioOutput>();
        host.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
        host.directories = &directories;
        host.stageFit = platform::StageFit(window->width(), window->height());
        fit = host.stageFit;
        host.quit = [] {};
        shell = std::make_unique<AppShell>(std::move(host));
        std::filesystem::create_directories(SCREENS_DIR);
    }
    void TearDown() override {
        shell.reset();
        renderer.reset();
        NavigationStack::clear();
        window.reset();
    }

    // Frames without drawing (drawing is only needed for a picture) until `done`.
    template <typename Done> bool runUntil(Done done, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            shell->onFrame(1.0 / 60);
            timers.advance(16);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    void runFrames(int count) {
        runUntil([] { return false; }, count);
    }
    // The device back key, as a player closes a panel.
    void pressBack() {
        shell->onKeyDown(platform::KeyCodes::BACK);
        shell->onKeyUp(platform::KeyCodes::BACK);
    }
    template <typename Scene> std::shared_ptr<Scene> current() {
        return std::dynamic_pointer_cast<Scene>(MainScene::currentScene());
    }
    std::shared_ptr<PrepareGameScreen> prePlay() {
        auto loading = current<GameLoadingScene>();
        return loading ? loading->prepareGameScreen() : nullptr;
    }

    // Renders the stage with and without its texts, writes the picture and records every
    // finding that is not an intended exception.
    void inspect(const std::string& screen) {
        platform::Stage& stage = *shell->stage();
        layoutcheck::RenderedScreen rendered;
        rendered.width = window->width();
        rendered.height = window->height();
        const auto viewport = fit.viewport();
        rendered.scale = fit.scale();
        rendered.offsetX = viewport.x;
        rendered.offsetY = viewport.y;
        renderer->renderFrame(stage);
        glFinish();
        rendered.withText = window->readPixels();
        const platform::Rectangle& visible = GlobalServices::screenBounds;
        const layoutcheck::ScreenScan scan =
            layoutcheck::scanScreen(stage, visible, wordArtLookup());
        for (const auto& text : scan.texts) {
            text.object->setVisible(false);
        }
        renderer->renderFrame(stage);
        glFinish();
        rendered.withoutText = window->readPixels();
        for (const auto& text : scan.texts) {
            text.object->setVisible(true);
        }
        const std::string name = variantName(GetParam()) + "_" + screen;
        if (std::getenv("SCREEN_LAYOUT_DUMP")) {
            for (const auto& t : scan.texts)
                std::cout << name << " text " << t.order << " " << t.name << "\n";
            for (const auto& i : scan.images)
                std::cout << name << " image " << i.order << " " << i.name << " " << i.bounds.x
                          << "," << i.bounds.y << " " << i.bounds.width << "x" << i.bounds.height
                          << "\n";
        }
        testsupport::OffscreenGlWindow::writePng(SCREENS_DIR / (name + ".png"), rendered.withText,
                                                 rendered.width, rendered.height);
        for (const auto& finding : layoutcheck::checkScreen(scan, visible, rendered)) {
            if (!intended(screen, finding)) {
                failures.push_back(name + ": " + finding.check + ": " + finding.element +
                                   (finding.detail.empty() ? "" : " [" + finding.detail + "]"));
            }
        }
        ++inspected;
    }

    // Pictures of words: the label art of the generated sets, known by its texture region.
    // Read again for every screen, as a set loaded since brings its labels.
    layoutcheck::WordArtLookup wordArtLookup() {
        labels.clear();
        std::ifstream table(std::string(FLUXPAWS_SOURCE_DIR) + "/tools/assetgen/texture_names.txt");
        std::string line;
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string set, name, width, height, style;
            int frames = 0;
            if (line.empty() || line[0] == '#' ||
                !(fields >> set >> name >> frames >> width >> height >> style) ||
                style != "label" || frames != 0) {
                continue;
            }
            if (const auto texture = getTexture(name)) {
                labels.push_back({texture->base(), texture->uvRect(), name});
            }
        }
        return [this](const platform::Image& image) -> std::string {
            const auto& texture = image.texture();
            if (!texture) {
                return "";
            }
            for (const auto& label : labels) {
                if (label.base == texture->base() && label.uv == texture->uvRect()) {
                    return label.name;
                }
            }
            return "";
        };
    }
    struct LabelArt {
        const platform::TextureBase* base;
        platform::Rectangle uv;
        std::string name;
    };
    std::vector<LabelArt> labels;

    // The first object of type T on the stage, drawing order.
    template <typename T> std::shared_ptr<T> find() { return findUnder<T>(*shell->stage()); }
    template <typename T> static std::shared_ptr<T> findUnder(platform::DisplayObjectContainer& c) {
        for (int i = 0; i < c.numChildren(); ++i) {
            const auto child = c.getChildAt(i);
            if (auto hit = std::dynamic_pointer_cast<T>(child)) {
                return hit;
            }
            if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
                if (auto hit = findUnder<T>(*inner)) {
                    return hit;
                }
            }
        }
        return nullptr;
    }

    template <typename T> static int countUnder(platform::DisplayObjectContainer& c) {
        int count = 0;
        for (int i = 0; i < c.numChildren(); ++i) {
            const auto child = c.getChildAt(i);
            if (std::dynamic_pointer_cast<T>(child)) {
                ++count;
            } else if (auto inner =
                           std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
                count += countUnder<T>(*inner);
            }
        }
        return count;
    }

    // The shop's panels for a new profile, one part-way upgraded and one with everything
    // bought, each bought through the shop's own buttons.
    void inspectShop() {
        const auto shop = find<ShopMenu>();
        if (!shop) {
            failures.push_back(variantName(GetParam()) + ": the shop did not open");
            return;
        }
        const auto look = [&](const std::string& profile) {
            shop->onBuyUpgradesTap();
            runFrames(SETTLE_FRAMES);
            inspect("shop_" + profile + "_upgrades");
            shop->onBuyHatsTap();
            runFrames(SETTLE_FRAMES);
            inspect("shop_" + profile + "_hats");
        };
        look("new");
        Application::total_coins = 100000000;
        const auto buy = [&](int times) {
            for (int i = 0; i < times; ++i) {
                shop->onBuyRocketTap();
                shop->onBuyMagnetTap();
                shop->onBuyCannonTap();
                runFrames(20);
            }
        };
        buy(2);
        look("mid");
        buy(12);
        look("maxed");
        pressBack();
        runFrames(SETTLE_FRAMES);
    }

    std::unique_ptr<testsupport::OffscreenGlWindow> window;
    std::shared_ptr<platform::GlesRenderer> renderer;
    testsupport::TempDirectory storage;
    platform::AppDirectories directories{ASSET_ROOT, storage.path()};
    platform::ManualTimerService timers;
    platform::ScriptedAlertService alerts;
    platform::UncaughtErrorHook errors;
    platform::StageFit fit;
    std::unique_ptr<AppShell> shell;
    std::vector<std::string> failures;
    int inspected = 0;
};

TEST_P(ScreenLayoutTest, EveryScreenIsReadableAndInsideTheVisibleArea) {
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    runFrames(SETTLE_FRAMES);
    inspect("main_menu");

    // The warning of a launch whose profile could not be read, risen in full.
    Application::isProfileLeftUnread = true;
    shell->onKeyDown(platform::KeyCodes::HOME);
    runFrames(SETTLE_FRAMES);
    inspect("main_menu_unread_warning");
    Application::isProfileLeftUnread = false;
    shell->onKeyDown(platform::KeyCodes::HOME);
    runFrames(SETTLE_FRAMES);

    current<MainMenuScene>()->mainMenu()->onShowSettingsTap();
    runFrames(SETTLE_FRAMES);
    inspect("settings");
    pressBack();
    runFrames(SETTLE_FRAMES);

    Application::gamePlays = 3;
    current<MainMenuScene>()->mainMenu()->onPlay();
    ASSERT_TRUE(runUntil([&] { return prePlay() && prePlay()->levelSelectMenu(); }, 600));
    runFrames(SETTLE_FRAMES);
    inspect("planets");

    GetStuffOffer::showHint(
        *prePlay()->menuHooks, [](int) {}, nullptr);
    runFrames(SETTLE_FRAMES);
    inspect("get_stuff_hint");
    pressBack();
    runFrames(SETTLE_FRAMES);

    prePlay()->showSubLevelMenu();
    runFrames(SETTLE_FRAMES);
    inspect("sub_levels");

    // Two more sub-levels open: the list is built when it is shown, so show it again.
    Application::addSubLevelUnlocked(1);
    Application::addSubLevelUnlocked(1);
    pressBack();
    runFrames(SETTLE_FRAMES);
    prePlay()->showSubLevelMenu();
    runFrames(SETTLE_FRAMES);
    EXPECT_EQ(countUnder<SubLevelButton>(*shell->stage()), 3);
    inspect("sub_levels_three_open");

    prePlay()->openShop();
    runFrames(SETTLE_FRAMES);
    inspect("shop_instructions");
    pressBack();
    runFrames(SETTLE_FRAMES);
    inspectShop();

    GetStuffOffer::openRewards(*prePlay()->menuHooks, 0, nullptr);
    runFrames(SETTLE_FRAMES);
    inspect("rewards");
    pressBack();
    runFrames(SETTLE_FRAMES);

    prePlay()->onLaunch();
    ASSERT_TRUE(runUntil([&] { return current<GameScene>() != nullptr; }, 1200));
    ASSERT_TRUE(runUntil([&] { return Game::instance->getChildByName("cannon") != nullptr; }, 600));
    runFrames(SETTLE_FRAMES);
    inspect("play_cannon");

    // The helps of the play, each closed as a player closes it.
    const std::pair<const char*, std::function<void()>> helps[] = {
        {"controls",
         [] { Game::instance->hooks.showInstruction(GameHooks::Instruction::Controls); }},
        {"fuel", [] { Game::instance->hooks.showInstruction(GameHooks::Instruction::Fuel); }},
        {"swap_pets",
         [] { Game::instance->hooks.showInstruction(GameHooks::Instruction::SwapPets); }},
        {"paw_tokens", [] { Game::instance->hooks.showPawTokensInstruction(); }},
        {"first_target_passed", [] { Game::instance->hooks.showStageGoalPassedInstruction(); }},
    };
    for (const auto& [helpName, show] : helps) {
        show();
        runFrames(SETTLE_FRAMES);
        EXPECT_NE(find<InstructionsMessageContainer>(), nullptr) << helpName;
        inspect(std::string("help_") + helpName);
        pressBack();
        EXPECT_TRUE(runUntil([&] { return find<InstructionsMessageContainer>() == nullptr; }, 300))
            << helpName;
        // The play stays stopped for a short countdown after the help has left, and no
        // pause opens until it runs again.
        EXPECT_TRUE(runUntil([] { return Application::inPlay; }, 60)) << helpName;
    }

    ASSERT_TRUE(current<GameScene>()->onPause()) << "the pause did not open";
    runFrames(SETTLE_FRAMES);
    inspect("pause");
    shell->onKeyDown(platform::KeyCodes::ESCAPE);
    shell->onKeyUp(platform::KeyCodes::ESCAPE);
    runFrames(60);
    EXPECT_EQ(find<PauseMenu>(), nullptr) << "the pause did not close";

    Game::instance->pause();
    Game::instance->hooks.showContinueOffer();
    runFrames(SETTLE_FRAMES);
    inspect("continue_offer");

    // Declining the offer ends the play: the awards, then the results.
    pressBack();
    std::shared_ptr<PostGameScreen> flow;
    ASSERT_TRUE(runUntil([&] { return (flow = find<PostGameScreen>()) != nullptr; }, 600));
    runFrames(SETTLE_FRAMES);
    inspect("post_play_" +
            std::string(flow->getState() == PostGameScreen::State::Awards ? "awards" : "results"));
    // The thanks for completing the game, over the award screen as the awards show it.
    if (const auto awards = find<ObjectivesMenu>(); awards && awards->parent()) {
        auto thanks = std::make_shared<GameWinMessage>();
        thanks->animateIn();
        awards->parent()->addChild(thanks);
        runFrames(SETTLE_FRAMES);
        inspect("game_complete");
        thanks->onContinueTap();
        runFrames(SETTLE_FRAMES);
        EXPECT_EQ(find<GameWinMessage>(), nullptr);
    } else {
        ADD_FAILURE() << "no award screen to show the thanks over";
    }
    ASSERT_TRUE(runUntil(
        [&] {
            if (flow->getState() == PostGameScreen::State::Awards) {
                shell->onKeyDown(platform::KeyCodes::SPACE);
                shell->onKeyUp(platform::KeyCodes::SPACE);
            }
            return flow->getState() == PostGameScreen::State::Results &&
                   std::dynamic_pointer_cast<GameResultsMenu>(flow->getCurrentView());
        },
        900));
    runFrames(SETTLE_FRAMES);
    if (find<InstructionsMessageContainer>()) {
        inspect("results_hint");
        pressBack();
        runFrames(SETTLE_FRAMES);
    }
    inspect("results");

    // Each planet of the panel chosen in turn, the locked ones bought on the way.
    if (const auto planets = find<GameResultLevelSelectMenu>()) {
        Application::total_paws = 1000000;
        for (const int planet : {2, 3, 4, 1}) {
            planets->onPlanetTapped(planet);
            runFrames(SETTLE_FRAMES);
            inspect("results_planet_" + std::to_string(planet));
        }
    } else {
        ADD_FAILURE() << "the results show no planet panel";
    }

    std::cout << inspected << " screens written to " << SCREENS_DIR.string() << "\n";
    for (const auto& failure : failures) {
        ADD_FAILURE() << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest,
                         ::testing::Values(Variant{SHAPES[0], 1}, Variant{SHAPES[1], 1},
                                           Variant{SHAPES[2], 1}, Variant{SHAPES[3], 1},
                                           Variant{SHAPES[0], 2}, Variant{SHAPES[1], 2},
                                           Variant{SHAPES[2], 2}, Variant{SHAPES[3], 2}),
                         [](const auto& shapeInfo) {
                             std::string name = variantName(shapeInfo.param);
                             for (char& c : name) {
                                 if (c == '@') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace game
