/*
 * Checks how the reward overlay answers the ad service, the clock and touches. The fixture opens
 * one overlay for a coins tag and counts its reward callbacks; tests then send reports through the
 * mediation double and move the fake timers. A completion pays and closes, a hidden report closes
 * unpaid, and failures lead to delayed retries until the third one closes the overlay. The
 * mediation double has a single listener slot, which is why the last tests look at how two
 * overlays share it.
 */
#include "src/menu/panels/PanelFixture.hpp"

#include "menu/rewards/EarnCoinsContainer.hpp"

#include <gtest/gtest.h>

using game::EarnCoinsContainer;

namespace {

class EarnCoinsContainerTest : public PanelFixture {
protected:
    // The callback is set before the overlay animates in, so no report can arrive without a
    // counter to receive it. By the end of the set-up the first request has been made, and tests
    // count from there.
    void SetUp() override {
        PanelFixture::SetUp();
        showHolder();
        host = std::make_shared<platform::DisplayObjectContainer>();
        stage->addChild(host);
        overlay = EarnCoinsContainer::create("reward-coins");
        overlay->setCompleteCallback([this] { ++rewards; });
        overlay->animateIn();
        host->addChild(overlay);
    }

    // Being on the host and not being disposed are both needed, so an overlay that was merely
    // taken off its parent doesn't count as open.
    bool open() const { return overlay->parent() != nullptr && !overlay->isDisposed(); }

    std::shared_ptr<platform::DisplayObjectContainer> host;
    std::shared_ptr<EarnCoinsContainer> overlay;
    int rewards = 0;
};

TEST_F(EarnCoinsContainerTest, AsksTheUnitToShowThenFetchForItsTag) {
    // The whole list is compared, so the order matters and any additional request during the
    // set-up would fail here.
    EXPECT_EQ(mediation->calls,
              (std::vector<std::string>{"show reward-coins", "fetch reward-coins"}));
}

struct ReportCase {
    const char* name;
    std::vector<std::string> reports;
    int rewards;
};

class EarnCoinsReports : public EarnCoinsContainerTest,
                         public ::testing::WithParamInterface<ReportCase> {};

// Whatever follows the report that closes the overlay is not heard.
TEST_P(EarnCoinsReports, PaysOnlyForACompletionHeardWhileOpen) {
    for (const auto& report : GetParam().reports) {
        mediation->report(report);
    }
    EXPECT_EQ(rewards, GetParam().rewards);
    EXPECT_FALSE(open());
    EXPECT_TRUE(overlay->isDisposed());
    // The callback slot must be empty afterwards; a closed overlay left in it could be paid by a
    // later video.
    EXPECT_FALSE(mediation->listener.completed) << "the overlay stopped listening";
}

// CompletedTwice expects 1 because the first completion closes the overlay and drops its listener,
// so the second reaches nobody. A click neither pays nor closes.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, EarnCoinsReports,
    ::testing::Values(ReportCase{"Watched", {"shown", "completed", "hidden"}, 1},
                      ReportCase{"CompletedTwice", {"shown", "completed", "completed"}, 1},
                      ReportCase{"ClosedEarly", {"shown", "hidden", "completed"}, 0},
                      ReportCase{"ClickedThenClosed", {"shown", "clicked", "hidden"}, 0}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(EarnCoinsContainerTest, ClickedAndShownKeepItOpen) {
    mediation->report("shown");
    mediation->report("clicked");
    EXPECT_TRUE(open());
    // Shown cancelled the time-out.
    timers.advance(EarnCoinsContainer::FETCH_TIMEOUT_MS);
    EXPECT_TRUE(alerts.shown().empty());
}

// The set-up made request 1 and each of the first two failures leads to one more, so the count
// goes 1, 2, 3. The third failure asks for nothing further.
TEST_F(EarnCoinsContainerTest, RetriesTwiceThenClosesWithOneAlertAtTheThirdFailure) {
    mediation->report("failed");
    EXPECT_EQ(mediation->count("show reward-coins"), 1);
    // One millisecond before the delay is up nothing may have been asked; the next millisecond
    // sends the retry, which repeats both the show and the fetch.
    timers.advance(EarnCoinsContainer::RETRY_DELAY_MS - 1);
    EXPECT_EQ(mediation->count("show reward-coins"), 1);
    timers.advance(1);
    EXPECT_EQ(mediation->count("show reward-coins"), 2);
    EXPECT_EQ(mediation->count("fetch reward-coins"), 2);
    mediation->report("failed");
    timers.advance(EarnCoinsContainer::RETRY_DELAY_MS);
    EXPECT_EQ(mediation->count("show reward-coins"), 3);
    EXPECT_TRUE(open());
    EXPECT_TRUE(alerts.shown().empty());

    mediation->report("failed");
    EXPECT_FALSE(open());
    ASSERT_EQ(alerts.shown().size(), 1u);
    EXPECT_EQ(alerts.shown()[0].title, "Rewards Not Available");
    EXPECT_EQ(alerts.shown()[0].message,
              "Unfortunately this service is not available right now, please try again later.");
    // No timer may outlive the close: a leftover time-out would raise a second alert here.
    timers.advance(EarnCoinsContainer::FETCH_TIMEOUT_MS);
    EXPECT_EQ(alerts.shown().size(), 1u);
    EXPECT_EQ(rewards, 0);
}

TEST_F(EarnCoinsContainerTest, AFailureInsideTheRetryWaitRearmsOneRetry) {
    mediation->report("failed");
    // Must stay below RETRY_DELAY_MS, or the first retry would run before the second failure
    // arrives.
    timers.advance(4000);
    mediation->report("failed");
    // Goes past the deadlines of both waits. Had the first retry stayed armed, the count would be
    // 3: the request from the set-up and two retries.
    timers.advance(EarnCoinsContainer::RETRY_DELAY_MS);
    EXPECT_EQ(mediation->count("show reward-coins"), 2) << "the first retry was replaced";
}

TEST_F(EarnCoinsContainerTest, WarnsOnceAfterAMinuteOfSilenceAndKeepsWaiting) {
    timers.advance(EarnCoinsContainer::FETCH_TIMEOUT_MS - 1);
    EXPECT_TRUE(alerts.shown().empty());
    timers.advance(1);
    EXPECT_EQ(alerts.shown().size(), 1u);
    EXPECT_TRUE(open());
    // The warning doesn't repeat and doesn't close the overlay, so a slow video can still be
    // shown.
    timers.advance(10 * EarnCoinsContainer::FETCH_TIMEOUT_MS);
    EXPECT_EQ(alerts.shown().size(), 1u);
}

TEST_F(EarnCoinsContainerTest, TheMinuteNoLongerCountsAfterAFailure) {
    mediation->report("failed");
    timers.advance(EarnCoinsContainer::FETCH_TIMEOUT_MS * 2);
    EXPECT_TRUE(alerts.shown().empty());
    EXPECT_TRUE(open());
}

TEST_F(EarnCoinsContainerTest, ATouchOnTheBackdropClosesWithoutRewardAndCancelsTheTimers) {
    // Leaves a retry pending, so that closing has a timer to cancel.
    mediation->report("failed");
    touchAt(20, 20);
    EXPECT_FALSE(open());
    timers.advance(EarnCoinsContainer::FETCH_TIMEOUT_MS * 2);
    EXPECT_EQ(mediation->count("show reward-coins"), 1) << "no retry after closing";
    EXPECT_TRUE(alerts.shown().empty());
    mediation->report("completed");
    EXPECT_EQ(rewards, 0);
}

TEST_F(EarnCoinsContainerTest, WithoutAlertsTheThirdFailureStillCloses) {
    // With no alert to show, closing must not depend on one having been raised. The last turn of
    // the loop also moves the clock after the overlay has closed.
    alerts.setAvailable(false);
    for (int i = 0; i < 3; ++i) {
        mediation->report("failed");
        timers.advance(EarnCoinsContainer::RETRY_DELAY_MS);
    }
    EXPECT_FALSE(open());
    EXPECT_TRUE(alerts.shown().empty());
}

TEST_F(EarnCoinsContainerTest, AClosedOverlayLeavesANewerOverlaysListenerAlone) {
    auto newer = EarnCoinsContainer::create("reward-paws");
    int newerRewards = 0;
    newer->setCompleteCallback([&] { ++newerRewards; });
    host->addChild(newer);
    // The newer overlay holds the listener by now, so closing the older one may clear the slot
    // only if it is still its own.
    overlay->animateOut();
    mediation->report("completed");
    EXPECT_EQ(newerRewards, 1);
    EXPECT_EQ(rewards, 0);
}

// An overlay whose rewards screen closed under it can lie beneath the opener's content,
// out of reach of touches: the next overlay's request ends it.
TEST_F(EarnCoinsContainerTest, ANewerOverlayClosesTheOneLeftWaiting) {
    // Puts the older overlay into its retry wait, so the count below can tell whether its timer
    // went with it.
    mediation->report("failed");
    auto newer = EarnCoinsContainer::create("reward-paws");
    int newerRewards = 0;
    newer->setCompleteCallback([&] { ++newerRewards; });
    newer->animateIn();
    host->addChild(newer);
    EXPECT_FALSE(open());
    EXPECT_TRUE(overlay->isDisposed());
    timers.advance(EarnCoinsContainer::FETCH_TIMEOUT_MS * 2);
    EXPECT_EQ(mediation->count("show reward-coins"), 1) << "the older one's retry was cancelled";
    mediation->report("completed");
    EXPECT_EQ(newerRewards, 1);
    EXPECT_EQ(rewards, 0);
}

} // namespace
