/*
 * Checks when help messages are due, what they record when they show, and what their buttons do.
 * Trigger tests call the messages' static show functions on the scene and read the answer together
 * with the Application flags, the save count, the recorded analytics hits and the opened URLs.
 * RateUsTest begins with a prompt already open. HudInstructionTest builds a small HUD, hands it to
 * a message that borrows its parts, and checks that they come back when the message closes.
 */
#include "MessageFixture.hpp"

#include "display/ImageButton.hpp"
#include "messages/InstructionsFuelMessage.hpp"
#include "messages/InstructionsGetStuffMessage.hpp"
#include "messages/InstructionsMessagePanel.hpp"
#include "messages/InstructionsPawTokensMessage.hpp"
#include "messages/InstructionsRateUsMessage.hpp"
#include "messages/InstructionsShopMessage.hpp"
#include "messages/InstructionsStageGoalPassedMessage.hpp"
#include "messages/InstructionsSwapPetsMessage.hpp"
#include "messages/InstructionsVisitShopMessage.hpp"
#include "support/RecordingAnalytics.hpp"
#include "utils/Tracker.hpp"

#include <functional>

using game::Application;
using game::NavigationStack;

namespace {

class InstructionTriggersTest : public MessageFixture {
protected:
    void SetUp() override {
        MessageFixture::SetUp();
        // Analytics hits and opened URLs are caught by the fixture's own members, and TearDown
        // takes the analytics back out of the static tracker.
        game::Tracker::configure(analytics, "UA-12345678-1");
        Application::hooks.openUrl = [this](const std::string& url) { urls.push_back(url); };
    }
    void TearDown() override {
        game::Tracker::configure(nullptr, std::nullopt);
        MessageFixture::TearDown();
    }
    int messagesOnScene() const {
        int count = 0;
        for (const auto& child : scene->children()) {
            // The comparison gives 0 or 1, so adding it counts the children that are help
            // messages. A message sliding out still counts for as long as it is on the scene.
            count +=
                std::dynamic_pointer_cast<game::InstructionsMessageContainer>(child) != nullptr;
        }
        return count;
    }
    std::shared_ptr<testsupport::RecordingAnalytics> analytics =
        std::make_shared<testsupport::RecordingAnalytics>();
    std::vector<std::string> urls;
};

TEST_F(InstructionTriggersTest, GetStuffHintComesWithTheFirstRefusalOfALaunchThenEveryThird) {
    std::vector<int> shownAt;
    for (int refusal = 1; refusal <= 10; ++refusal) {
        // The first refusal shows the hint, and after that multiples of three do: 2 stays silent,
        // 3 shows, 4 and 5 stay silent, 6 shows. The hints are left on the scene, hence four
        // messages for four showings.
        if (game::InstructionsGetStuffMessage::showAfterRefusal(scene, [] {})) {
            shownAt.push_back(refusal);
        }
    }
    EXPECT_EQ(shownAt, (std::vector<int>{1, 3, 6, 9}));
    EXPECT_EQ(messagesOnScene(), 4);
    // A new launch starts counting again.
    Application::startup();
    EXPECT_TRUE(game::InstructionsGetStuffMessage::countRefusal());
}

TEST_F(InstructionTriggersTest, GetStuffBuyButtonRunsTheCreatorsHandler) {
    int buys = 0;
    auto hint = game::InstructionsGetStuffMessage::showAfterRefusal(scene, [&] { ++buys; });
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->parent(), scene.get());
    seconds(0.6);
    tapOn(*hint->buyButton);
    EXPECT_EQ(buys, 1);
    EXPECT_FALSE(hint->isAnimatingOut());
}

// A row pairs a show function with the static flag it must set, so one loop can test different
// messages. The flag is a pointer because the loop clears it before the call and reads it
// afterwards.
struct OnceCase {
    const char* name;
    bool* flag;
    std::function<bool(const std::shared_ptr<platform::DisplayObjectContainer>&)> show;
};

TEST_F(InstructionTriggersTest, OnceOnlyMessagesSetAndSaveTheirFlag) {
    // The paw token help refuses an empty wallet, as the next test shows, so coins are needed
    // here.
    Application::total_coins = 10;
    const OnceCase cases[] = {
        {"paw tokens", &Application::tut3, game::InstructionsPawTokensMessage::showInPlayOnce},
        {"goal passed", &Application::tut9, game::InstructionsStageGoalPassedMessage::showOnce},
        {"shop", &Application::tut7, game::InstructionsShopMessage::showOnce},
    };
    for (const auto& c : cases) {
        *c.flag = false;
        const int saves = savesRequested();
        EXPECT_TRUE(c.show(scene)) << c.name;
        EXPECT_TRUE(*c.flag) << c.name;
        EXPECT_GT(savesRequested(), saves) << c.name;
        EXPECT_FALSE(c.show(scene)) << c.name;
    }
    EXPECT_EQ(messagesOnScene(), 3);
}

TEST_F(InstructionTriggersTest, PawTokenHelpWaitsForAWalletWithCoins) {
    Application::tut3 = false;
    Application::total_coins = 0;
    EXPECT_FALSE(game::InstructionsPawTokensMessage::showInPlayOnce(scene));
    // A refused showing must leave the flag alone, or the help would be lost once coins arrive.
    EXPECT_FALSE(Application::tut3);
    EXPECT_EQ(messagesOnScene(), 0);
}

TEST_F(InstructionTriggersTest, VisitShopHintReturnsFromTheFourthPlayUntilTheShopIsVisited) {
    const struct {
        int plays;
        bool visited;
        bool shown;
    } cases[] = {{3, false, false}, {4, false, true}, {9, false, true}, {9, true, false}};
    // From the fourth play on the flag decides: nine plays show the hint while tut4 is false and
    // hide it once it is true.
    for (const auto& c : cases) {
        Application::gamePlays = c.plays;
        Application::tut4 = c.visited;
        EXPECT_EQ(game::InstructionsVisitShopMessage::showIfDue(scene), c.shown) << c.plays;
    }
}

class RateUsTest : public InstructionTriggersTest {
protected:
    void SetUp() override {
        InstructionTriggersTest::SetUp();
        // A wait of zero and no rating yet is the state in which the prompt is due. After it
        // shows, 0.6 s gives the entrance time to finish before a tap, and the hits so far are
        // cleared so that tests compare just those of the answer.
        Application::rateWaitGameplays = 0;
        Application::hasRated = false;
        prompt = std::dynamic_pointer_cast<game::InstructionsRateUsMessage>(showAndFind());
        ASSERT_NE(prompt, nullptr);
        seconds(0.6);
        analytics->hits.clear();
    }
    // Null means the prompt was not due. Otherwise it is the last child of the scene, which index
    // -1 picks, so the newest prompt is found even while an older one is sliding out.
    std::shared_ptr<platform::DisplayObject> showAndFind() {
        if (!game::InstructionsRateUsMessage::showIfDue(scene)) {
            return nullptr;
        }
        return scene->getChildAt(-1);
    }
    std::shared_ptr<game::InstructionsRateUsMessage> prompt;
};

TEST_F(RateUsTest, ShowingWaitsThirtyMorePlaysAndSaves) {
    EXPECT_EQ(Application::rateWaitGameplays, 30);
    EXPECT_GE(savesRequested(), 1);
    EXPECT_EQ(showAndFind(), nullptr);
}

TEST_F(RateUsTest, YesRatesOpensTheStorePageAndNeverAsksAgain) {
    tapOn(*prompt->getYesButton());
    EXPECT_TRUE(prompt->isAnimatingOut());
    EXPECT_TRUE(Application::hasRated);
    EXPECT_EQ(urls.size(), 1u);
    EXPECT_EQ(analytics->hits, (std::vector<std::string>{"event rate_app yes"}));
    EXPECT_EQ(NavigationStack::getLength(), 0);
    // With the wait back at zero, hasRated is what is left to hold the prompt back.
    Application::rateWaitGameplays = 0;
    EXPECT_EQ(showAndFind(), nullptr);
}

TEST_F(RateUsTest, NoIsReportedAndTheBackKeySendsNothing) {
    tapOn(*prompt->getNoButton());
    EXPECT_TRUE(prompt->isAnimatingOut());
    EXPECT_FALSE(Application::hasRated);
    EXPECT_EQ(analytics->hits, (std::vector<std::string>{"event rate_app no"}));

    // A No does not end the asking: once the wait is over the prompt comes back, and this one is
    // closed by the back key.
    Application::rateWaitGameplays = 0;
    auto again = showAndFind();
    ASSERT_NE(again, nullptr);
    seconds(0.6);
    analytics->hits.clear();
    NavigationStack::triggerLast();
    EXPECT_TRUE(analytics->hits.empty());
    EXPECT_TRUE(urls.empty());
}

class HudInstructionTest : public InstructionTriggersTest {
protected:
    void SetUp() override {
        InstructionTriggersTest::SetUp();
        hud->setPosition(0, 0);
        fuelBar->setPosition(20, 15);
        petsInfo->setPosition(30, 60);
        nextPetButton->setPosition(700, 440);
        // The button's own handler and the link's callback raise the same counter, so a test that
        // expects 1 after a tap also proves that the two did not both run.
        nextPetButton->setOnTapped([this] { ++nextPets; });
        hud->addChild(fuelBar);
        hud->addChild(petsInfo);
        hud->addChild(nextPetButton);
        scene->addChild(hud);
    }
    template <class Message> std::shared_ptr<Message> show() {
        auto message = std::make_shared<Message>(game::InstructionsHudLink{
            hud, fuelBar, petsInfo, nextPetButton, [this] { ++nextPets; }});
        scene->addChild(message);
        message->animateIn();
        return message;
    }
    bool partsInHud() const {
        return fuelBar->parent() == hud.get() && petsInfo->parent() == hud.get() &&
               fuelBar->x() == 20 && fuelBar->y() == 15 && petsInfo->x() == 30;
    }

    std::shared_ptr<platform::DisplayObjectContainer> hud =
        std::make_shared<platform::DisplayObjectContainer>();
    std::shared_ptr<platform::Quad> fuelBar = std::make_shared<platform::Quad>(200, 20);
    std::shared_ptr<platform::Quad> petsInfo = std::make_shared<platform::Quad>(80, 40);
    std::shared_ptr<game::ImageButton> nextPetButton =
        std::make_shared<game::ImageButton>(renderer->createTexture(80, 80, nullptr));
    int nextPets = 0;
};

TEST_F(HudInstructionTest, FuelHelpLiftsTheFuelBarAndPetPanelAndPutsThemBack) {
    auto message = show<game::InstructionsFuelMessage>();
    EXPECT_EQ(fuelBar->parent(), message.get());
    EXPECT_EQ(petsInfo->parent(), message.get());
    // A higher child index is drawn later, so the bar lies over the background instead of under
    // it.
    EXPECT_GT(message->getChildIndex(fuelBar.get()),
              message->getChildIndex(message->getBackground().get()));
    seconds(0.9);
    NavigationStack::triggerLast();
    EXPECT_TRUE(partsInHud());
}

TEST_F(HudInstructionTest, SwapPetsNextPetButtonClosesRunsThePlayAtOnceAndSwaps) {
    auto message = show<game::InstructionsSwapPetsMessage>();
    EXPECT_FALSE(Application::inPlay);
    EXPECT_EQ(nextPetButton->parent(), message.get());
    seconds(0.9);
    tapOn(*nextPetButton);
    EXPECT_TRUE(Application::inPlay);
    EXPECT_EQ(nextPets, 1);
    EXPECT_TRUE(message->isAnimatingOut());
    EXPECT_EQ(NavigationStack::getLength(), 0);
    EXPECT_TRUE(partsInHud());
    EXPECT_EQ(nextPetButton->parent(), hud.get());
    seconds(0.52);
    // Neither the end of the exit nor a late timer may stop the play that the tap has already set
    // going.
    timers.advance(1000);
    EXPECT_TRUE(Application::inPlay);
}

TEST_F(HudInstructionTest, SwapPetsClosedOtherwiseRunsThePlayLaterAndTheButtonSwapsAsUsual) {
    auto message = show<game::InstructionsSwapPetsMessage>();
    seconds(0.9);
    tapOn(*message->getMessagePanel()->getCloseButton());
    EXPECT_EQ(nextPets, 0);
    seconds(0.52);
    // The exit is over but the play still waits for a timer. Timers are stepped apart from frames,
    // so the advance below is what starts it.
    EXPECT_FALSE(Application::inPlay);
    timers.advance(500);
    EXPECT_TRUE(Application::inPlay);
    tapOn(*nextPetButton);
    EXPECT_EQ(nextPets, 1);
}

TEST_F(HudInstructionTest, ASwapPetsHelpDroppedWithoutDisposalGivesTheButtonBack) {
    {
        auto message = std::make_shared<game::InstructionsSwapPetsMessage>();
        hud->addChild(nextPetButton);
    }
    tapOn(*nextPetButton);
    EXPECT_EQ(nextPets, 1);
}

} // namespace
