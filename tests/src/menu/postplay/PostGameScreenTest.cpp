/*
 * Follows the flow after a play, from the awards to the results and on to the shop or a retry, and
 * back again to the main menu. The controller keeps one menu as its current view and replaces it
 * when the leaving one has finished its exit, which is why tests run the clock for half a second
 * after a step. Each screen shown adds an entry to the navigation stack, and leaving the scene
 * drops the entries of the flow. Most tests compare that length, the controller's state and the
 * list of scenes shown.
 */
#include "PostPlayFixture.hpp"

#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/GameWinMessage.hpp"
#include "menu/postplay/ObjectivesMenu.hpp"
#include "messages/InstructionsPawTokensMessage.hpp"
#include "messages/InstructionsVisitShopMessage.hpp"

using game::Application;
using game::GameResultsMenu;
using game::NavigationStack;
using game::ObjectivesMenu;
using game::PostGameScreen;
using State = game::PostGameScreen::State;

namespace {

class PostGameScreenTest : public PostPlayFixture {
protected:
    void SetUp() override { PostPlayFixture::SetUp(); }

    // Null whenever the current view is some other screen, so these two accessors also tell which
    // screen is up.
    std::shared_ptr<ObjectivesMenu> awards() const {
        return std::dynamic_pointer_cast<ObjectivesMenu>(controller->getCurrentView());
    }
    std::shared_ptr<GameResultsMenu> results() const {
        return std::dynamic_pointer_cast<GameResultsMenu>(controller->getCurrentView());
    }
    // Counts the menu screens attached to the controller. A count of 1 after a step means that the
    // old screen was taken off and no second one was built.
    int menusOnController() const {
        return static_cast<int>(childrenOf<game::IMenuScreen>(*controller).size());
    }
    void toResults() {
        // The tap only starts the exit of the awards; the state changes once that has run out,
        // hence the wait before the check.
        awards()->onNextTap();
        run(0.5);
        ASSERT_EQ(controller->getState(), State::Results);
    }
};

TEST_F(PostGameScreenTest, ForwardStepsPushAndBackStepsWalkTheFlowBackToTheMainMenu) {
    startFlow();
    ASSERT_NE(awards(), nullptr);
    // One entry lies below the flow and the awards add the second. Each forward step adds another
    // without removing any, so the results make 3 and the shop 4.
    EXPECT_EQ(NavigationStack::getLength(), 2);
    EXPECT_DOUBLE_EQ(awards()->x(), 400);
    EXPECT_DOUBLE_EQ(awards()->y(), 250);

    toResults();
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(menusOnController(), 1);
    EXPECT_EQ(NavigationStack::getLength(), 3);

    results()->onShop();
    run(0.5);
    EXPECT_EQ(controller->getState(), State::Shop);
    EXPECT_EQ(count("shop"), 1);
    EXPECT_EQ(made.back()->animatedIn, 1);
    EXPECT_EQ(NavigationStack::getLength(), 4);

    // A back step uses up the shop's entry, going from 4 to 3, and the results built in its place
    // push their own, so the length is 4 again. The step back to the awards works out the same
    // way.
    pressBack();
    run(0.5);
    EXPECT_EQ(made.back()->animatedOut, 1);
    EXPECT_TRUE(made.back()->view->isDisposed());
    EXPECT_EQ(controller->getState(), State::Results);
    EXPECT_NE(results(), nullptr);
    EXPECT_EQ(NavigationStack::getLength(), 4);

    const auto firstAwards = awards();
    pressBack();
    run(0.5);
    EXPECT_EQ(controller->getState(), State::Awards);
    ASSERT_NE(awards(), nullptr);
    EXPECT_EQ(menusOnController(), 1);
    EXPECT_EQ(NavigationStack::getLength(), 4);

    // Back from the awards leaves the flow at once, with no exit to wait for. All entries of the
    // flow go together, down to 1.
    pressBack();
    EXPECT_EQ(scenesShown, std::vector<std::string>{"main"});
    EXPECT_TRUE(controller->isDisposed());
    EXPECT_EQ(NavigationStack::getLength(), 1);
    EXPECT_EQ(stalePlayHandlers, 0);
}

TEST_F(PostGameScreenTest, SpaceMovesEachScreenForwardOnceAndRepeatedRequestsBuildOneScreen) {
    startFlow();
    // Holding the pointer keeps the screen alive after the controller lets go of it, so its
    // disposal can be checked below.
    const auto firstAwards = awards();
    // Three requests fall into the same exit. Only the first may count: a length of 3 and a single
    // menu show that one results screen was built.
    pressSpace();
    firstAwards->onNextTap();
    pressSpace();
    run(0.5);
    EXPECT_EQ(controller->getState(), State::Results);
    EXPECT_TRUE(firstAwards->isDisposed());
    EXPECT_EQ(menusOnController(), 1);
    EXPECT_EQ(NavigationStack::getLength(), 3);

    // The results screen's own space listener retries once.
    pressSpace();
    EXPECT_EQ(scenesShown, std::vector<std::string>{"loading"});
    // The controller has already left for the loading scene, so another press must not start that
    // scene a second time.
    pressSpace();
    EXPECT_EQ(scenesShown, std::vector<std::string>{"loading"});
}

TEST_F(PostGameScreenTest, ARetryLeadsToThePlanetSelectionOnlyAfterThePlanetsLastTarget) {
    struct Case {
        const char* what;
        int goalsPassed;
        bool everyTargetPassed;
        bool planets;
    };
    // Both conditions have to hold: this play passed at least one target, and no target of the
    // planet is left. The third row fails on the first condition, because the planet was already
    // finished before the play.
    const Case cases[] = {
        {"passed the planet's last target", 1, true, true},
        {"passed a target, others left", 1, false, false},
        {"every target passed before the play", 0, true, false},
        {"no target passed", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application::currentLevel = 1;
        // Five progress entries, one for each sub-level; a value of 3 in all of them counts as
        // every target passed, a value of 1 does not. The list must belong to the planet set in
        // currentLevel.
        Application::intListMember("planetProgress_1")->assign(5, c.everyTargetPassed ? 3 : 1);
        Application::sessionResults = makeResult();
        Application::sessionResults->goalsCompleteCount = c.goalsPassed;
        EXPECT_EQ(PostGameScreen::retryLeadsToPlanetSelection(), c.planets);
    }
}

TEST_F(PostGameScreenTest, RetryStartsTheLoadingSceneWithTheWayBackAndThePawHintWhenDue) {
    for (const bool lastTarget : {false, true}) {
        SCOPED_TRACE(lastTarget ? "last target" : "targets left");
        Application::intListMember("planetProgress_1")->assign(5, lastTarget ? 3 : 1);
        Application::sessionResults->goalsCompleteCount = 1;
        // The round before ended in the loading scene, so a fresh game scene is needed. The record
        // of scenes and the stack are emptied after that, leaving just what this round adds.
        holder->showGameScene();
        scenesShown.clear();
        NavigationStack::clear();
        startFlow();
        toResults();
        results()->onRetry();
        EXPECT_EQ(scenesShown, std::vector<std::string>{"loading"});
        EXPECT_TRUE(controller->isDisposed());
        EXPECT_EQ(controller->getState(), State::Gone);
        // A retry leaves two entries, the way to the main menu and the one below it. The paw hint
        // adds a third on top when it is shown.
        EXPECT_EQ(NavigationStack::getLength(), lastTarget ? 3 : 2);
        // The hint is looked for on the holder and not in a scene, so it lies above the loading
        // scene and does not go away with the old one.
        const auto hints = childrenOf<game::InstructionsPawTokensMessage>(*holder);
        EXPECT_EQ(hints.size(), lastTarget ? 1u : 0u);
        for (const auto& hint : hints) {
            // The holder is shared by both rounds, so a hint left on it would be counted again.
            hint->removeFromParent(true);
        }
        // Under the hint: the main menu first, then out of the application.
        NavigationStack::clear();
        controller.reset();
    }
}

TEST_F(PostGameScreenTest, AfterTheLastTargetsRetryBackClosesThePawHintThenShowsTheMainMenu) {
    Application::intListMember("planetProgress_1")->assign(5, 3);
    Application::sessionResults->goalsCompleteCount = 1;
    startFlow();
    toResults();
    results()->onRetry();
    ASSERT_EQ(childrenOf<game::InstructionsPawTokensMessage>(*holder).size(), 1u);
    // The hint's entry is on top, so the first back step closes just the hint and the scene stays.
    // The second reaches the entry below and shows the main menu.
    pressBack();
    run(1);
    EXPECT_TRUE(childrenOf<game::InstructionsPawTokensMessage>(*holder).empty());
    EXPECT_EQ(scenesShown, std::vector<std::string>{"loading"});
    pressBack();
    EXPECT_EQ(scenesShown, (std::vector<std::string>{"loading", "main"}));
    EXPECT_EQ(NavigationStack::getLength(), 1);
}

TEST_F(PostGameScreenTest, AnExitThatEndsAfterTheSceneWentBuildsNothing) {
    startFlow();
    const auto leaving = awards();
    leaving->onNextTap();
    // Back arrives while the awards are still on their way out. The scene is gone at once, but the
    // exit has yet to end, and its end must not build the results on a controller that has left.
    pressBack();
    ASSERT_EQ(scenesShown, std::vector<std::string>{"main"});
    // Taken after the change of scene, so an entry pushed by a late results screen would show as a
    // difference.
    const int stack = NavigationStack::getLength();
    run(0.5);
    EXPECT_EQ(controller->getState(), State::Gone);
    EXPECT_EQ(controller->getCurrentView(), nullptr);
    EXPECT_EQ(NavigationStack::getLength(), stack);
}

TEST_F(PostGameScreenTest, TheVisitShopHintComesFromTheFourthPlayUntilTheShopIsOpenedHere) {
    struct Case {
        int gamePlays;
        bool tut4;
        bool hint;
    };
    // The hint needs at least four plays and the flag still unset: three plays are too few, and
    // nine do not bring it back once the flag is set. The mark on the shop button depends on the
    // flag alone.
    for (const Case c : {Case{3, false, false}, Case{4, false, true}, Case{9, true, false}}) {
        SCOPED_TRACE(c.gamePlays);
        Application::gamePlays = c.gamePlays;
        Application::tut4 = c.tut4;
        // Creating the screen is enough to put the hint on the holder; it is neither added to a
        // scene nor animated in here.
        auto screen = GameResultsMenu::create(menuHooks);
        const auto hints = childrenOf<game::InstructionsVisitShopMessage>(*holder);
        EXPECT_EQ(hints.size(), c.hint ? 1u : 0u);
        EXPECT_EQ(screen->shopButton->exclamationPoint->visible(), !c.tut4);
        for (const auto& hint : hints) {
            // Each case has to start without the hint of the one before, since the count is taken
            // on the shared holder.
            hint->removeFromParent(true);
        }
        screen->dispose();
    }

    Application::gamePlays = 4;
    Application::tut4 = false;
    startFlow();
    toResults();
    for (const auto& hint : childrenOf<game::InstructionsVisitShopMessage>(*holder)) {
        hint->removeFromParent(true);
    }
    // Opening the shop from the results sets the flag and saves exactly once. A results screen
    // created afterwards shows neither the hint nor the mark.
    const int before = saves();
    results()->onShop();
    EXPECT_TRUE(Application::tut4);
    EXPECT_EQ(saves(), before + 1);
    auto later = GameResultsMenu::create(menuHooks);
    EXPECT_TRUE(childrenOf<game::InstructionsVisitShopMessage>(*holder).empty());
    EXPECT_FALSE(later->shopButton->exclamationPoint->visible());
    later->dispose();
}

TEST_F(PostGameScreenTest, SpaceUnderTheVisitShopHintRetriesAndTheHintGoesWithTheScreen) {
    Application::gamePlays = 4;
    Application::tut4 = false;
    startFlow();
    toResults();
    ASSERT_EQ(childrenOf<game::InstructionsVisitShopMessage>(*holder).size(), 1u);
    // The hint lies over the results but does not stop the space bar. The retry has to take the
    // hint and its entry away too, which leaves the same two entries as a retry without any hint.
    pressSpace();
    EXPECT_EQ(scenesShown, std::vector<std::string>{"loading"});
    EXPECT_TRUE(childrenOf<game::InstructionsVisitShopMessage>(*holder).empty());
    EXPECT_EQ(NavigationStack::getLength(), 2);
}

TEST_F(PostGameScreenTest, TheTallyLaysTheControllerOnTheCurrentScene) {
    // The static call creates the controller, adds it to the scene being shown and has the awards
    // up before it returns.
    controller = PostGameScreen::showInCurrentScene(menuHooks);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->parent(), gameScene.get());
    EXPECT_NE(awards(), nullptr);
}

TEST_F(PostGameScreenTest, TheGameCompleteMessageOpensUntilClosedWithNextOnly) {
    // Marks the challenges of all four planets, five sub-levels each, as met or open, because the
    // message needs the whole game to be complete.
    const auto completeEverything = [](bool value) {
        for (auto* set : {&Application::lvl_1_objectives, &Application::lvl_2_objectives,
                          &Application::lvl_3_objectives, &Application::lvl_4_objectives}) {
            for (int s = 1; s <= 5; ++s) {
                for (const auto& challenge : (*set)->getLevelChallenges(s)) {
                    challenge->completed = value;
                }
            }
        }
    };
    completeEverything(false);
    startFlow();
    EXPECT_TRUE(childrenOf<game::GameWinMessage>(*controller).empty());
    controller->dispose();

    completeEverything(true);
    // The flag records that the message was closed with its own button. While it is unset, each
    // new awards screen of a completed game opens the message again.
    Application::tut6 = false;
    startFlow();
    auto messages = childrenOf<game::GameWinMessage>(*controller);
    ASSERT_EQ(messages.size(), 1u);
    // Space still moves on; the results lie above the message.
    pressSpace();
    run(0.5);
    EXPECT_EQ(controller->getState(), State::Results);
    EXPECT_GT(controller->getChildIndex(controller->getCurrentView().get()),
              controller->getChildIndex(messages[0].get()));
    // Back to a new award screen: a second message over it.
    pressBack();
    run(0.5);
    EXPECT_EQ(childrenOf<game::GameWinMessage>(*controller).size(), 2u);
    EXPECT_FALSE(Application::tut6);

    const int before = saves();
    // Only this tap sets the flag; it also saves once and disposes the message it belongs to.
    messages[0]->onContinueTap();
    EXPECT_TRUE(Application::tut6);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_TRUE(messages[0]->isDisposed());
    controller->dispose();

    // Everything is still complete, so the missing message in this third flow is due to the flag
    // alone.
    startFlow();
    EXPECT_TRUE(childrenOf<game::GameWinMessage>(*controller).empty());
}

} // namespace
