/*
 * Checks the offer to go on after a play ends: its ten-second count, the ways to decline it, and
 * the button that spends paw tokens or opens the rewards screen. The fixture's hooks count the
 * outcomes, so tallies stands for a declined offer and respawns for an accepted one. show puts the
 * offer on the scene and starts it; frames and seconds then run the count, while timers are
 * advanced separately for what follows the exit.
 */
#include "MessageFixture.hpp"

#include "interfaces/IMenuScreen.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "messages/InstructionsMessagePanel.hpp"

using game::Application;
using game::InstructionsContinueGameMessage;
using game::NavigationStack;

namespace {

// A rewards screen that slides out at once.
class FakeRewardsScreen : public platform::DisplayObjectContainer, public game::IMenuScreen {
public:
    // The completion is called before returning, so the screen needs no frames to come or go and a
    // test can check the result on the next line.
    void animateIn(Completion onComplete) override {
        ++entrances;
        if (onComplete)
            onComplete();
    }
    void animateOut(Completion onComplete) override {
        ++exits;
        if (onComplete)
            onComplete();
    }
    void removeFromParent(bool dispose) override {
        platform::DisplayObjectContainer::removeFromParent(dispose);
    }
    void dispose() override { platform::DisplayObjectContainer::dispose(); }
    int entrances = 0;
    int exits = 0;
};

class ContinueOfferTest : public MessageFixture {
protected:
    void SetUp() override {
        MessageFixture::SetUp();
        addTexture("continueGameButton", 120, 50);
        addTexture("continueGameBuyButton", 120, 50);
        hooks.showResults = [this] {
            ++tallies;
            Application::inPlay = false;
        };
        hooks.respawnPlayer = [this] { ++respawns; };
        // A new screen is made per call. The overlay's functions hold their own reference to it,
        // and rewards gives the tests access to the same object.
        hooks.makeRewardsScreen = [this] {
            rewards = std::make_shared<FakeRewardsScreen>();
            game::MenuOverlay overlay;
            overlay.view = rewards;
            overlay.animateIn = [screen = rewards] { screen->animateIn({}); };
            overlay.animateOut = [screen = rewards](std::function<void()> done) {
                screen->animateOut(std::move(done));
            };
            return overlay;
        };
    }
    std::shared_ptr<InstructionsContinueGameMessage> show(int paws) {
        // The balance is set first because it decides which button the offer has: 2 gives the
        // continue button, 1 does not.
        Application::total_paws = paws;
        auto offer = std::make_shared<InstructionsContinueGameMessage>(hooks);
        scene->addChild(offer);
        offer->animateIn();
        return offer;
    }
    // What the countdown shows: "picture" or the number.
    static std::string shown(const InstructionsContinueGameMessage& offer) {
        const auto& display = *offer.getCountDown();
        return display.getIsCountDownShown() ? display.getCountDownText() : "picture";
    }

    InstructionsContinueGameMessage::Hooks hooks;
    int tallies = 0;
    int respawns = 0;
    std::shared_ptr<FakeRewardsScreen> rewards;
};

TEST_F(ContinueOfferTest, CountsDownTenSecondsThenDeclinesAndLeavesThePlayStopped) {
    auto offer = show(0);
    EXPECT_FALSE(Application::inPlay);
    std::vector<std::string> sequence;
    for (int second = 0; second < 10; ++second) {
        // Sampling after 30 of the 60 frames lands in the middle of a second, away from the
        // change. Picture and number take turns, so ten seconds hold five numbers, 4 down to 0.
        frames(30);
        sequence.push_back(shown(*offer));
        frames(30);
    }
    EXPECT_EQ(sequence, (std::vector<std::string>{"picture", "4", "picture", "3", "picture", "2",
                                                  "picture", "1", "picture", "0"}));
    // Frame 601 is the first after the full ten seconds, and it declines the offer.
    frames(1);
    EXPECT_EQ(tallies, 1);
    EXPECT_EQ(NavigationStack::getLength(), 0);
    seconds(1);
    // A declined offer must not start the play later through a timer, as an accepted one does.
    timers.advance(2000);
    EXPECT_TRUE(offer->isDisposed());
    EXPECT_EQ(tallies, 1);
    EXPECT_FALSE(Application::inPlay);
}

TEST_F(ContinueOfferTest, BackKeyAndCloseButtonDeclineAtOnce) {
    for (const bool backKey : {true, false}) {
        tallies = 0;
        auto offer = show(0);
        seconds(0.6);
        if (backKey) {
            NavigationStack::triggerLast();
        } else {
            tapOn(*offer->getMessagePanel()->getCloseButton());
        }
        EXPECT_EQ(tallies, 1);
        // Twelve seconds go past the end of the count, so a count still running would add a second
        // tally.
        seconds(12);
        EXPECT_EQ(tallies, 1);
        EXPECT_TRUE(offer->isDisposed());
        EXPECT_EQ(NavigationStack::getLength(), 0);
    }
}

TEST_F(ContinueOfferTest, ContinueSpendsTwoPawTokensRespawnsAndRunsThePlayAfterTheExit) {
    auto offer = show(2);
    ASSERT_TRUE(offer->hasContinueButton());
    seconds(0.6);
    tapOn(*offer->getBuyButton());
    EXPECT_EQ(Application::total_paws, 0);
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(tallies, 0);
    EXPECT_EQ(NavigationStack::getLength(), 0);
    seconds(0.52);
    EXPECT_TRUE(offer->isDisposed());
    EXPECT_FALSE(Application::inPlay);
    timers.advance(500);
    EXPECT_TRUE(Application::inPlay);
    seconds(12);
    EXPECT_EQ(tallies, 0);
}

TEST_F(ContinueOfferTest, RewardsScreenHoldsTheCountAndItsCloseRestartsItAtTenSeconds) {
    auto offer = show(1);
    ASSERT_FALSE(offer->hasContinueButton());
    seconds(3);
    tapOn(*offer->getBuyButton());
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->parent(), scene.get());
    EXPECT_TRUE(offer->getIsPaused());
    seconds(30);
    EXPECT_EQ(tallies, 0);

    // A paw-token reward while the screen is open turns the button into the continue button.
    Application::total_paws = 3;
    Application::hooks.broadcast(game::ApplicationEvent::PAW_TOKENS_CHANGED);
    EXPECT_TRUE(offer->hasContinueButton());

    NavigationStack::triggerLast();
    EXPECT_EQ(rewards->exits, 1);
    EXPECT_TRUE(rewards->isDisposed());
    EXPECT_FALSE(offer->getIsPaused());
    // Three seconds had passed before the screen opened, so a mere resume would leave seven. The
    // count starts over instead, and the tally has to fall between 9.9 and 10.1 s after the close.
    EXPECT_DOUBLE_EQ(offer->getRemainTime(), 10);
    EXPECT_EQ(shown(*offer), "picture");
    seconds(9.9);
    EXPECT_EQ(tallies, 0);
    seconds(0.2);
    EXPECT_EQ(tallies, 1);
}

TEST_F(ContinueOfferTest, ButtonFollowsThePawTokensBothWays) {
    auto offer = show(2);
    const struct {
        int paws;
        bool continues;
    } steps[] = {{1, false}, {2, true}, {5, true}, {0, false}};
    for (const auto& step : steps) {
        Application::total_paws = step.paws;
        Application::hooks.broadcast(game::ApplicationEvent::PAW_TOKENS_CHANGED);
        EXPECT_EQ(offer->hasContinueButton(), step.continues) << step.paws;
        EXPECT_EQ(offer->getBuyButton()->parent(), offer->getMessagePanel().get());
    }
    // Five children after four changes of balance show that replaced buttons are not left behind
    // on the panel.
    EXPECT_EQ(offer->getMessagePanel()->numChildren(), 5);
}

} // namespace

namespace {

// The offer is destroyed at the end of the inner block without dispose and without ever being on
// the scene. If it were still registered, the broadcast or the back key would reach a dead object.
TEST_F(ContinueOfferTest, AnOfferDroppedWithoutDisposalLeavesNoListenerBehind) {
    {
        Application::total_paws = 0;
        auto offer = std::make_shared<InstructionsContinueGameMessage>(hooks);
    }
    Application::total_paws = 2;
    Application::hooks.broadcast(game::ApplicationEvent::PAW_TOKENS_CHANGED);
    NavigationStack::triggerLast();
    EXPECT_EQ(tallies, 0);
}

} // namespace
