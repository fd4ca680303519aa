/*
 * Puts a scene holder with a shown game scene on a stage, fills in a session result, and lets a
 * test shape that result before the post-play controller starts over it. SetUp gives the defaults,
 * openObjectives() or direct field edits adjust them, and startFlow() comes last. The session
 * result is global state, so TearDown clears it to keep one test's play out of the next.
 */
#pragma once

#include "src/menu/MenuFixture.hpp"

#include "engine/data/GameSessionResultData.hpp"
#include "engine/data/ObjectiveProgressData.hpp"
#include "events/ApplicationEvent.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "platform/display/Stage.hpp"

#include <memory>
#include <string>
#include <vector>

// A game scene in a scene holder on a stage, ready for a post-play controller built from a
// hand-made play result. The holder records which scenes it was asked for.
class PostPlayFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        stage = std::make_shared<platform::Stage>();
        game::GlobalServices::nativeStage = stage;
        // Each factory writes its own kind into scenesShown when it is called, so the list keeps
        // the order of the requests. The game factory also keeps its scene, because startFlow()
        // needs it as the controller's parent; a later game scene replaces the pointer.
        const auto make = [this](const std::string& kind) {
            return [this, kind]() -> std::shared_ptr<game::IGameScene> {
                scenesShown.push_back(kind);
                auto scene = std::make_shared<game::DefaultScene>();
                if (kind == "game") {
                    gameScene = scene;
                }
                return scene;
            };
        };
        holder = std::make_shared<game::MainScene>(
            game::MainScene::Factories{make("main"), make("loading"), make("game")});
        stage->addChild(holder);
        holder->showGameScene();
        // Drops the entry made by the setup's own scene, so a test sees only the changes it
        // caused.
        scenesShown.clear();
        game::Application::sessionResults = makeResult();
        // What the play left on the stack beneath the controller's entries.
        game::NavigationStack::addEvent([this] { ++stalePlayHandlers; });
    }

    void TearDown() override {
        // The controller goes first, while the result, the holder and the stage it worked with
        // still exist. It is null in a test that did not call startFlow().
        if (controller) {
            controller->dispose();
            controller.reset();
        }
        game::Application::sessionResults.reset();
        if (holder) {
            holder->removeFromParent();
        }
        MenuFixture::TearDown();
        stage.reset();
    }

    // A play on planet 1, sub-level 1 with the sub-level's sub-quests open.
    static std::shared_ptr<game::GameSessionResultData> makeResult() {
        auto result = std::make_shared<game::GameSessionResultData>();
        result->currentLevel = 1;
        result->currentSubLevel = 1;
        return result;
    }

    // The sub-level's sub-quests; the first `met` of them met by the play (and marked
    // complete in the profile, as the tally does).
    void openObjectives(int count, std::vector<int> met) {
        // Sub-level 1 matches makeResult(). The entries are pointers, so setting completed through
        // them changes the profile's own data.
        auto& list = game::Application::lvl_1_objectives->getLevelChallenges(1);
        auto& result = *game::Application::sessionResults;
        result.currentObjectives.clear();
        result.completedObjectives.clear();
        for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i) {
            list[i]->completed = false;
            result.currentObjectives.push_back(list[i]);
        }
        // The numbers in met are zero-based indexes into the same list, not a count: {0, 2}
        // completes the first and the third. They must lie inside the list, and below count if the
        // completed ones are to be among the open ones. Rewards add to the coins already in the
        // result.
        for (const int i : met) {
            list[i]->completed = true;
            result.completedObjectives.push_back(list[i]);
            result.objectiveCoins += list[i]->reward;
        }
    }

    std::shared_ptr<game::PostGameScreen> startFlow() {
        controller = game::PostGameScreen::create(menuHooks);
        gameScene->addChild(controller);
        return controller;
    }

    void pressSpace() { stage->dispatchKeyDown(32); }
    void pressBack() { game::NavigationStack::triggerLast(); }

    int saves() const {
        return static_cast<int>(
            std::count(events.begin(), events.end(),
                       std::string("bus:") + game::ApplicationEvent::DATA_SAVED));
    }

    // Looks at direct children only, in display order; a child of a class derived from T is found
    // too.
    template <class T>
    std::vector<std::shared_ptr<T>>
    childrenOf(const platform::DisplayObjectContainer& container) const {
        std::vector<std::shared_ptr<T>> found;
        for (int i = 0; i < container.numChildren(); ++i) {
            if (auto child = std::dynamic_pointer_cast<T>(container.getChildAt(i))) {
                found.push_back(child);
            }
        }
        return found;
    }

    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<game::DefaultScene> gameScene;
    std::shared_ptr<game::PostGameScreen> controller;
    std::vector<std::string> scenesShown;
    int stalePlayHandlers = 0;
};
