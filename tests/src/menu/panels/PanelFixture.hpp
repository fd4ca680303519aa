#pragma once

#include "src/menu/MenuFixture.hpp"

#include "menu/panels/PanelServices.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "platform/services/RewardedVideoMediation.hpp"
#include "scenes/GameScene.hpp"
#include "wiring/MenuWiring.hpp"

#include <memory>
#include <string>
#include <vector>

// A rewarded-video unit whose reports the test sends by hand.
class ScriptedMediation : public platform::RewardedVideoMediation {
public:
    bool isSupported() const override { return supported; }
    // Starting does nothing, yet isStarted and isAvailable answer true, so code that asks first
    // can go straight on to show.
    void start(const std::string&, bool) override {}
    bool isStarted() const override { return true; }
    // Requests are kept as text together with their tag, so fetch("a") is recorded as "fetch a".
    void fetch(const std::string& tag) override { calls.push_back("fetch " + tag); }
    bool isAvailable(const std::string&) const override { return true; }
    void show(const std::string& tag) override { calls.push_back("show " + tag); }
    void cancelShow() override { calls.push_back("cancel"); }
    void setListener(Listener value) override { listener = std::move(value); }

    // Sends one report to the listener. The four names spelled out here pick their own callback,
    // and any other text counts as completed. A callback that was not set is passed over.
    void report(const std::string& what) {
        // A copy, as a real unit would: the listener may change while being told.
        Listener copy = listener;
        // slot refers into the local copy, so the function being called stays alive even if it
        // sets a new listener.
        const auto& slot = what == "shown"     ? copy.shown
                           : what == "hidden"  ? copy.hidden
                           : what == "failed"  ? copy.failed
                           : what == "clicked" ? copy.clicked
                                               : copy.completed;
        if (slot) {
            slot("any");
        }
    }
    // Counts exact matches only: a show has to be asked for with its tag, as in "show a".
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) {
            n += c == call ? 1 : 0;
        }
        return n;
    }

    bool supported = true;
    Listener listener;
    std::vector<std::string> calls;
};

// The menu fixture on a stage that takes touches and keys, with the panels' services:
// the scripted unit, scripted alerts and the profile's hand-driven timers.
class PanelFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Comes after the base SetUp, so that the panels see this fixture's stage.
        game::GlobalServices::nativeStage = stage;
        game::GlobalServices::renderer = renderer;
        game::PanelServices::mediation = mediation;
        // A plain pointer to a member of the fixture. It must not be used after the fixture is
        // gone, which is why TearDown resets the panel services.
        game::PanelServices::alerts = &alerts;
        for (const char* name :
             {"getCoinsButton", "closeButton", "resumeButton", "restartButton", "quitButton",
              "audioOnButton", "audioOffButton", "hudPauseButton", "resetDataButton",
              "storeCoinPack1", "storePawToken", "storeEarnExtraLife", "coinIcon", "pawTokenIcon",
              "pauseTitleLabel", "settingsLabel"}) {
            addTexture(name, 60, 40);
        }
        addTexture("panelBackground", 100, 100);
        game::Application::inPlay = true;
        game::Application::isGameActive = true;
    }

    // Takes things down from the outside in: the holder leaves the stage, what remains on the
    // stage is disposed of, and only then do the services go, so that panels can still reach them
    // while they close.
    void TearDown() override {
        if (holder) {
            holder->removeFromParent();
        }
        stage->removeChildren(0, -1, true);
        game::PanelServices::reset();
        MenuFixture::TearDown();
    }

    // A holder on the stage whose scenes the test counts; the game scene is the real one.
    void showHolder() {
        holder = std::make_shared<game::MainScene>(game::MainScene::Factories{
            [this] {
                ++mainMenus;
                return std::make_shared<game::DefaultScene>();
            },
            [] { return std::make_shared<game::DefaultScene>(); },
            [this] {
                return game::GameScene::create(game::MenuWiring::makePlayShellHooks(menuHooks));
            }});
        stage->addChild(holder);
    }

    // Gives null when the current scene is not a game scene, so callers have to check the result.
    std::shared_ptr<game::GameScene> showGame() {
        showHolder();
        holder->showGameScene();
        return std::dynamic_pointer_cast<game::GameScene>(game::MainScene::currentScene());
    }

    // Touches the middle of the object's bounds in stage coordinates: a box at x 100 with a width
    // of 60 is touched at 130. The touch goes through the stage, not straight to the object, so
    // the object has to be where a finger could reach it.
    void tap(const platform::DisplayObject& object) {
        const platform::Rectangle box = object.getBounds(stage.get());
        const double x = box.x + box.width / 2;
        const double y = box.y + box.height / 2;
        stage->processTouch(1, platform::TouchPhase::Began, x, y);
        stage->processTouch(1, platform::TouchPhase::Ended, x, y);
    }

    void touchAt(double x, double y) {
        stage->processTouch(1, platform::TouchPhase::Began, x, y);
        stage->processTouch(1, platform::TouchPhase::Ended, x, y);
    }

    // Counts the saves recorded since events was last cleared, not just those of the latest step.
    int saves() const {
        return static_cast<int>(
            std::count(events.begin(), events.end(), "bus:ApplicationEvent:DATA_SAVED"));
    }

    // Looks at direct children only and keeps their order, so the last one found is the one added
    // on top.
    template <class T>
    std::vector<std::shared_ptr<T>>
    childrenOf(const platform::DisplayObjectContainer& parent) const {
        std::vector<std::shared_ptr<T>> found;
        for (int i = 0; i < parent.numChildren(); ++i) {
            if (auto typed = std::dynamic_pointer_cast<T>(parent.getChildAt(i))) {
                found.push_back(typed);
            }
        }
        return found;
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<ScriptedMediation> mediation = std::make_shared<ScriptedMediation>();
    platform::ScriptedAlertService alerts;
    int mainMenus = 0;
};
