/*
 * Each row's profile is written to disk, read back by a real launch, changed by one play and one
 * shop purchase, then decoded from disk again and compared with sums the test works out itself.
 * The play is steered by hand: tokens are placed beside the pet, the counters are set directly,
 * and key presses close the offer and the awards. The post-play screen found on the way is kept in
 * the fixture, and the shop is opened from it, so the tally must run before the purchase. The
 * expected totals are added in 64 bits and capped at the int maximum.
 */
#include "ShellFixture.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/shop/ShopMenu.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "profile/ProfileCodec.hpp"
#include "support/LimitProfiles.hpp"

#include <cmath>

namespace {

using game::Application;
using limits::LimitProfile;

// A launch on a profile whose counts stand at or past the ends of their ranges, through
// the real shell: a play with a fuel and a boost token taken and sub-quests met, its tally,
// and a paw token bought in the post-play shop.
class ProfileLimitsWiringTest : public ShellFixture,
                                public ::testing::WithParamInterface<LimitProfile> {
protected:
    // This replaces the base SetUp rather than calling it, since the base would launch before the
    // profile is in place. A skip raised inside prepareStorage only leaves that function, hence
    // the check after it.
    void SetUp() override {
        prepareStorage();
        if (IsSkipped()) {
            return;
        }
        // The planted profile is a new one with the row's counts and rewards.
        Application::setEnvironment({});
        Application::startup();
        // The file has to exist before launch(), which is where the shell reads it.
        plantProfile(limits::storedProfile(GetParam()));
        launch();
    }

    // Takes a fuel and a boost token and ends the play with sub-quests met; true once the
    // results screen shows.
    bool playAndTally() {
        // A profile that has played before opens the pre-play screens; they go at once.
        if (!runUntil([&] { return current<game::MainMenuScene>() != nullptr; })) {
            return false;
        }
        current<game::MainMenuScene>()->mainMenu()->onPlay();
        // A loading scene that is not loading yet is waiting on its pre-play screens; starting the
        // load here passes them by, and startPlay() then picks up from the loading scene.
        if (const auto loading = current<game::GameLoadingScene>();
            loading && !loading->isLoading()) {
            loading->startLoad();
        }
        const auto scene = startPlay();
        if (!scene) {
            return false;
        }
        const auto play = scene->game();
        play->createPlayer(380, 250);
        Application::inPlay = true;
        const auto& pet = *play->currentPlayer;
        // Both tokens go 50 units from the pet so that the single step of the play's juggler below
        // can take them; the test later expects one more fuel and one more boost on disk.
        play->hooks.placeFuelToken(pet.x(), pet.y() - 50);
        play->hooks.placeBoostToken(pet.x(), pet.y() - 50);
        play->juggler->advanceTime(1.0 / 60);
        // Enough for the coin, fuel and paw sub-quests of the first sub-level.
        Application::coins = 20;
        // This one paw is the first of the two that can be added to the stored total; the other is
        // bought.
        Application::paws = 1;
        Application::distance = 321;
        play->hooks.showContinueOffer();
        runFrames(40);
        shell->onKeyDown(platform::KeyCodes::BACK); // declines the offer: the tally runs
        // No frame runs between the key press and this search, so the results flow must already be
        // a child of the scene. If it is not, flow stays null and the method returns false.
        for (const auto& child : scene->children()) {
            if (auto found = std::dynamic_pointer_cast<game::PostGameScreen>(child)) {
                flow = found;
            }
        }
        // The condition also acts: each time it finds the awards showing it presses and releases
        // SPACE, then looks at the state again, for at most 600 frames.
        return flow && runUntil(
                           [&] {
                               if (flow->getState() == game::PostGameScreen::State::Awards) {
                                   shell->onKeyDown(platform::KeyCodes::SPACE);
                                   shell->onKeyUp(platform::KeyCodes::SPACE);
                               }
                               return flow->getState() == game::PostGameScreen::State::Results;
                           },
                           600);
    }

    // Needs the flow that playAndTally() found; gives null if no shop appears within 240 frames.
    std::shared_ptr<game::ShopMenu> openShop() {
        flow->onShop();
        std::shared_ptr<game::ShopMenu> shop;
        runUntil(
            [&] {
                shop = shopUnder(*flow);
                return shop != nullptr;
            },
            240);
        return shop;
    }
    // Depth first in child order, so a shop nested in other containers is found too; null when
    // there is none.
    static std::shared_ptr<game::ShopMenu> shopUnder(const platform::DisplayObjectContainer& c) {
        for (const auto& child : c.children()) {
            if (auto shop = std::dynamic_pointer_cast<game::ShopMenu>(child)) {
                return shop;
            }
            if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
                if (auto shop = shopUnder(*inner)) {
                    return shop;
                }
            }
        }
        return nullptr;
    }

    // Null until playAndTally() has found the screen.
    std::shared_ptr<game::PostGameScreen> flow;
};

// A stored number that is a whole number within [low, high].
::testing::AssertionResult within(const platform::Amf3Value* value, double low, double high) {
    // A missing value fails like one of another type. NaN fails below because it never equals
    // itself, 3.5 because it truncates to 3, and infinity because it is above the upper end.
    const auto number = value ? value->asNumber() : std::nullopt;
    if (!number) {
        return ::testing::AssertionFailure() << "not a number";
    }
    if (*number != std::trunc(*number) || *number < low || *number > high) {
        return ::testing::AssertionFailure()
               << *number << " outside [" << low << ", " << high << "]";
    }
    return ::testing::AssertionSuccess();
}

TEST_P(ProfileLimitsWiringTest, AfterAPlayAndAPurchaseEveryCountOnDiskIsInRange) {
    const LimitProfile& row = GetParam();
    ASSERT_EQ(Application::total_coins, row.countRead) << "the launch read the planted file";
    ASSERT_TRUE(playAndTally());
    const auto result = Application::sessionResults;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->objectiveCompletedCount, 3);
    EXPECT_EQ(result->objectiveCoins, 3 * row.rewardRead);
    // Widened before adding, because countRead may already stand at the int maximum: with 50 coins
    // earned on top, the total stays at that maximum.
    const long long afterTally = std::min<long long>(
        limits::intMax, static_cast<long long>(row.countRead) + result->totalCoins);
    EXPECT_EQ(Application::total_coins, afterTally);

    const auto shop = openShop();
    ASSERT_NE(shop, nullptr);
    shop->onBuyPawTap();
    // Worked out from the expected total, not from what the tap did, so a row too poor for the
    // price expects no purchase.
    const bool bought = afterTally >= Application::pawPrice;
    shell->onExiting();

    const auto stored = profileOnDisk();
    ASSERT_NE(stored, nullptr) << "the profile on disk decodes";
    for (const auto& name : limits::countNames()) {
        EXPECT_TRUE(within(stored->find(name), 0, limits::intMax)) << name;
    }
    const auto number = [&](const char* name) { return *stored->find(name)->asNumber(); };
    EXPECT_EQ(number("total_coins"), afterTally - (bought ? Application::pawPrice : 0));
    // One paw from the play and perhaps one from the shop. Starting one below the maximum with
    // both added, the sum is one past it and is capped.
    const long long pawsAfter = static_cast<long long>(row.countRead) + 1 + (bought ? 1 : 0);
    EXPECT_EQ(number("total_paws"), std::min<long long>(limits::intMax, pawsAfter));
    EXPECT_EQ(number("total_stars"), row.countRead);
    // The 1LL makes the sum 64-bit, so a count at the int maximum does not overflow before the
    // cap.
    for (const char* counted : {"gamePlays", "fuelsTotal", "boostsTotal"}) {
        EXPECT_EQ(number(counted), std::min<long long>(limits::intMax, row.countRead + 1LL))
            << counted;
    }
    const int maxReward = Application::largestDefinedReward();
    // The keys run from lvl_1_objectives to lvl_4_objectives, and each record's reward and paid
    // coins must lie between zero and the largest defined reward.
    for (int level = 1; level <= 4; ++level) {
        const auto set = game::ProfileCodec::decodeObjectives(
            *stored->find("lvl_" + std::to_string(level) + "_objectives"));
        ASSERT_NE(set, nullptr);
        for (const auto& record : set->challenges) {
            EXPECT_GE(record->reward, 0) << record->id;
            EXPECT_LE(record->reward, maxReward) << record->id;
            EXPECT_GE(record->awardedCoins, 0) << record->id;
            EXPECT_LE(record->awardedCoins, maxReward) << record->id;
        }
    }
    EXPECT_EQ(errors.reportedCount(), 0);
    EXPECT_TRUE(alerts.shown().empty());
}

// Every row becomes a test of its own, with the row's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Profiles, ProfileLimitsWiringTest, ::testing::ValuesIn(limits::all()),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
