/*
 * Surrounds the menus with parts a test can watch: broadcasts, overlays and analytics hits are
 * recorded, random draws are constant, and no GPU or art files are needed. SetUp launches the
 * profile and then points the global services at objects this fixture owns; TearDown undoes that,
 * starting with the scene holder. An overlay made through a hook leaves a record in the made list,
 * and its counters go up as the menu animates the view in and out. A derived fixture runs this
 * SetUp first and adds its textures or holder afterwards.
 */
#pragma once

#include "src/profile/ProfileFixture.hpp"

#include "Application.hpp"
#include "animation/motion/MotionEngine.hpp"
#include "global/Broadcaster.hpp"
#include "global/GlobalServices.hpp"
#include "global/TextureLookup.hpp"
#include "menu/MenuHooks.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/render/NullRenderer.hpp"
#include "scenes/DefaultScene.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Random.hpp"
#include "utils/Tracker.hpp"

#include "support/RecordingAnalytics.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A launched profile with the bus, the app-wide motion engine, the frame clock and a main
// store over the null renderer, the shared services of the menus; the navigation stack
// starts empty. The menus' hooks make recorded overlays, by name.
class MenuFixture : public ProfileFixture {
protected:
    // Shared by the made list and the overlay's callbacks, so the counters can still be read after
    // a menu has dropped the overlay.
    struct MadeOverlay {
        std::string kind;
        std::shared_ptr<platform::Quad> view;
        int animatedIn = 0;
        int animatedOut = 0;
    };

    void SetUp() override {
        ProfileFixture::SetUp();
        launch();
        // The event is logged before it is dispatched, so its entry comes ahead of anything the
        // listeners log in response.
        game::Application::hooks.broadcast = [this](const std::string& type) {
            events.push_back("bus:" + type);
            game::dispatchBroadcastEvent(game::ApplicationEvent(type));
        };
        game::GlobalServices::motionEngine = engine;
        game::GlobalServices::frameClock = clock;
        // The store starts with no textures; tests fill it through addTexture.
        game::GlobalServices::assets = std::make_shared<platform::AssetManager>(renderer, "/none");
        game::GlobalServices::screenBounds = {0, 0, 800, 500};
        recordOverlays();
        // With a constant draw, two menus built the same way start out identical.
        game::Random::instance().setSource([] { return 0.5; });
        game::Application::sessionCanNotAffordCount = 0;
        game::Application::tutGetStuff = false;
        game::Tracker::configure(analytics, "UA-00000000-0");
        // Drops whatever launching the profile logged, so a test sees only events of its own.
        events.clear();
    }

    // The holder goes first, while the services its scenes use still exist. The stack is cleared
    // next because its entries can capture this fixture, and the global services are reset only
    // after that.
    void TearDown() override {
        if (holder) {
            holder->dispose();
            holder.reset();
        }
        game::NavigationStack::clear();
        game::Random::instance().setSource({});
        game::Tracker::configure(nullptr, std::nullopt);
        made.clear();
        game::GlobalServices::reset();
        ProfileFixture::TearDown();
    }

    // Makes a texture without pixel data. The returned pointer lets a test check that an image
    // uses this very texture, not just one of equal size.
    std::shared_ptr<platform::Texture> addTexture(const std::string& name, int width, int height) {
        auto texture = renderer->createTexture(width, height, nullptr);
        game::GlobalServices::assets->addTexture(name, texture);
        return texture;
    }

    // Every seam makes a recorded overlay of its kind; the fixture starts so.
    void recordOverlays() {
        // The inner lambda copies kind, because the reference it came from is gone by the time a
        // menu calls the hook.
        const auto maker = [this](const std::string& kind) {
            return [this, kind] { return makeOverlay(kind); };
        };
        menuHooks->createSettingsMenu = maker("settings");
        // Both shop hooks record the same kind, so count("shop") adds them together.
        menuHooks->createShopPopup = maker("shop");
        menuHooks->createShopMenu = maker("shop");
        menuHooks->createBuyStuffMenu = maker("rewards");
        menuHooks->createUnlockSubLevelsHint = maker("unlockHint");
        menuHooks->createRateUsPrompt = maker("rateUs");
        menuHooks->createGetStuffHint = [this](std::function<void()> onBuy) {
            // Kept so that a test can act as the buy button of the hint.
            hintBuy = std::move(onBuy);
            game::MenuOverlay hint = makeOverlay("getStuffHint");
            // The hint owns one entry of the stack: its close.
            auto view = hint.view;
            // The entry holds its own pointer to the view, so the view lives until the entry has
            // run or the stack is cleared.
            game::NavigationStack::addEvent([this, view] {
                ++closedHints;
                view->removeFromParent(true);
            });
            return hint;
        };
    }

    game::MenuOverlay makeOverlay(const std::string& kind) {
        auto record = std::make_shared<MadeOverlay>();
        record->kind = kind;
        record->view = std::make_shared<platform::Quad>(10, 10);
        made.push_back(record);
        game::MenuOverlay overlay;
        overlay.view = record->view;
        overlay.animateIn = [record] { ++record->animatedIn; };
        // Normally done runs within this call, as if the exit took no time. With holdExits set it
        // is parked in pendingExits instead, and the menu stays in the middle of closing until the
        // test calls it.
        overlay.animateOut = [this, record](std::function<void()> done) {
            ++record->animatedOut;
            if (holdExits) {
                pendingExits.push_back(std::move(done));
            } else if (done) {
                done();
            }
        };
        return overlay;
    }

    bool tracked(const std::string& hit) const {
        return std::find(analytics->hits.begin(), analytics->hits.end(), hit) !=
               analytics->hits.end();
    }

    // Counts overlays ever made of this kind, including those already closed.
    int count(const std::string& kind) const {
        int n = 0;
        for (const auto& record : made) {
            n += record->kind == kind ? 1 : 0;
        }
        return n;
    }

    // Runs `seconds` of app-wide motions in frames of 1/60 s.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands at 20.999 still gives 21
        // frames. Only the motion engine advances here, not the frame clock.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            engine->advanceTime(1.0 / 60);
        }
    }

    // A scene holder whose current scene is a plain scene holding nothing.
    std::shared_ptr<game::DefaultScene> showPlainScene() {
        auto scene = std::make_shared<game::DefaultScene>();
        // All three factories return the same scene, so the holder has it as the current one
        // whichever it asks for.
        holder = std::make_shared<game::MainScene>(game::MainScene::Factories{
            [scene] { return scene; }, [scene] { return scene; }, [scene] { return scene; }});
        holder->showMainMenuScene();
        return scene;
    }

    std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
    std::shared_ptr<game::MotionEngine> engine = std::make_shared<game::MotionEngine>();
    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
    // Null until a test or a derived fixture makes one, which is why TearDown checks it.
    std::shared_ptr<game::MainScene> holder;
    // The menus' hooks, shared with every menu a test builds.
    std::shared_ptr<game::MenuHooks> menuHooks = std::make_shared<game::MenuHooks>();
    std::shared_ptr<testsupport::RecordingAnalytics> analytics =
        std::make_shared<testsupport::RecordingAnalytics>();
    // In order of creation, so back() is the latest overlay.
    std::vector<std::shared_ptr<MadeOverlay>> made;
    std::function<void()> hintBuy;
    int closedHints = 0;
    bool holdExits = false;
    std::vector<std::function<void()>> pendingExits;
};
