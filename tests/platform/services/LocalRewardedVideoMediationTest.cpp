/*
 * Drives the simulated rewarded video unit through loading, showing, closing and cancelling, with
 * a manual clock in place of real time. A test makes a unit, calls fetch or show, advances the
 * timers and then reads the reports that the listener collected as "event:tag" strings. Nothing is
 * reported from inside show itself: the answer comes with a later timer run, so even an immediate
 * one needs advance(0). With the default settings loading takes 1000 ms and the video 5000 ms,
 * which is where most of the times below come from. The video screen is added to the same stage as
 * the game, so the tests can also see who gets the touches.
 */
#include "platform/services/LocalRewardedVideoMediation.hpp"

#include "platform/display/TouchEvent.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/ManualTimerService.hpp"

#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using Answer = LocalRewardedVideoSettings::Answer;
using Reports = std::vector<std::string>;

// The unit over a stage that holds a stand-in for the game: a full-stage quad whose
// touches, and the stage's, are counted.
class LocalRewardedVideoMediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage->addChild(game);
        game->addEventListener(TouchEvent::TOUCH, [this](Event&) { ++gameTouches; });
        stage->addEventListener(TouchEvent::TOUCH, [this](Event&) { ++stageTouches; });
    }

    // Replaces any unit made before, so a test may call it again with other settings. The listener
    // is set before start, so that no report can be missed. With start false the unit is left as
    // constructed.
    LocalRewardedVideoMediation& make(LocalRewardedVideoSettings settings = {}, bool start = true) {
        unit.emplace(LocalRewardedVideoMediation::Setup{&timers, settings, stage, {}, ""});
        // Builds one callback per event. The name is kept as a bare pointer, which is fine for the
        // string literals passed below.
        auto note = [this](const char* what) {
            return [this, what](const std::string& tag) {
                reports.push_back(std::string(what) + ":" + tag);
            };
        };
        unit->setListener(
            {note("shown"), note("hidden"), note("failed"), note("clicked"), note("completed")});
        if (start) {
            unit->start("", false);
        }
        return *unit;
    }

    // Milliseconds until the first report, or none within `limit`.
    std::optional<std::int64_t> msUntilReport(std::int64_t limit = 120000) {
        for (std::int64_t waited = 0; waited <= limit; ++waited) {
            timers.advance(waited == 0 ? 0 : 1);
            if (!reports.empty()) {
                return waited;
            }
        }
        return std::nullopt;
    }

    // A full touch is two events, Began and Ended, which is why one tap raises a counter by 2.
    void touch(double x, double y) {
        stage->processTouch(1, TouchPhase::Began, x, y);
        stage->processTouch(1, TouchPhase::Ended, x, y);
    }

    // The last child of the stage is drawn on top. The middle check keeps a missing video from
    // counting as being there.
    bool videoOnTop() const {
        return stage->numChildren() > 0 && unit->videoScreen() &&
               stage->getChildAt(stage->numChildren() - 1) == unit->videoScreen();
    }

    ManualTimerService timers;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Quad> game = std::make_shared<Quad>(800, 500);
    // Declared after the timers and the stage because members are destroyed in reverse order: the
    // unit was given the address of the timers and must go first.
    std::optional<LocalRewardedVideoMediation> unit;
    Reports reports;
    int gameTouches = 0;
    int stageTouches = 0;
};

TEST_F(LocalRewardedVideoMediationTest, IsALocalUnitThatNeedsNoPublisherAndCanBeTurnedOff) {
    EXPECT_FALSE(make({}, false).needsPublisherId());
    EXPECT_TRUE(unit->isSupported());
    unit->start("", false);
    EXPECT_TRUE(unit->isStarted());

    // The capture has to be in place before make, because the line is logged while the unit is
    // being set up, not by start.
    testsupport::LogCapture log;
    LocalRewardedVideoSettings off;
    off.enabled = false;
    make(off, false);
    EXPECT_TRUE(log.contains("off (setting mediation.local.enabled)"));
    EXPECT_FALSE(unit->isSupported());
    unit->start("", false);
    EXPECT_FALSE(unit->isStarted());
}

// One way to prepare a video before the show, and how long the show then has to wait for it.
struct LoadCase {
    const char* name;
    std::optional<std::string> fetchTag; // none: no fetch before the show
    std::int64_t fetchAheadMs;
    std::int64_t shownAfterMs;
};

class LocalRewardedVideoLoads : public LocalRewardedVideoMediationTest,
                                public ::testing::WithParamInterface<LoadCase> {};

// A fetch of any tag pre-loads the video a show of any tag plays.
TEST_P(LocalRewardedVideoLoads, ShowsWhenTheVideoIsLoaded) {
    make();
    const LoadCase& c = GetParam();
    if (c.fetchTag) {
        unit->fetch(*c.fetchTag);
        timers.advance(c.fetchAheadMs);
    }
    // A video counts as available only after the full 1000 ms of loading, whichever tag it was
    // fetched for.
    EXPECT_EQ(unit->isAvailable("reward-coins"), c.fetchTag && c.fetchAheadMs >= 1000);
    unit->show("reward-coins");
    EXPECT_TRUE(reports.empty()) << "never inside the caller's own call";
    // Time already spent loading is not lost: a fetch 400 ms ahead leaves 1000 - 400 = 600 ms to
    // wait.
    EXPECT_EQ(msUntilReport(), c.shownAfterMs);
    EXPECT_EQ(reports, Reports{"shown:reward-coins"});
    // The show has used up the loaded video, and no other was asked for.
    EXPECT_FALSE(unit->isAvailable("reward-coins"));
}

INSTANTIATE_TEST_SUITE_P(FetchFirstOrNot, LocalRewardedVideoLoads,
                         ::testing::Values(LoadCase{"NotFetched", std::nullopt, 0, 1000},
                                           LoadCase{"FetchedForTheTag", "reward-coins", 1000, 0},
                                           LoadCase{"FetchedWithoutATag", "", 5000, 0},
                                           LoadCase{"FetchedForAnotherTag", "reward-paws", 1000, 0},
                                           LoadCase{"StillLoading", "", 400, 600}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LocalRewardedVideoMediationTest, CountsDownOverTheGameThenReportsCompletedAndHidden) {
    make();
    unit->show("reward-paws");
    timers.advance(1000);
    ASSERT_EQ(reports, Reports{"shown:reward-paws"});
    ASSERT_TRUE(videoOnTop());
    // This copy of the pointer keeps the screen alive after the unit lets go of it, so that its
    // parent can still be checked at the end.
    const auto screen = unit->videoScreen();
    EXPECT_EQ(screen->titleText()->text(), "Video");
    std::vector<std::string> seen;
    // The text is read before each step, at 0, 1000, 2000, 3000 and 4000 ms. The last step stops
    // at 4999 ms, just before the end.
    for (int second = 0; second < 5; ++second) {
        seen.push_back(screen->countdownText()->text());
        timers.advance(second == 4 ? 999 : 1000);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(reports.size(), 1u) << "one millisecond of the video is left";
    timers.advance(1);
    EXPECT_EQ(reports,
              (Reports{"shown:reward-paws", "completed:reward-paws", "hidden:reward-paws"}));
    EXPECT_EQ(unit->videoScreen(), nullptr);
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_FALSE(unit->isShowingVideo());
}

struct CloseCase {
    const char* name;
    bool byBackKey;
};

class LocalRewardedVideoCloses : public LocalRewardedVideoMediationTest,
                                 public ::testing::WithParamInterface<CloseCase> {};

// Both ways of closing must act the same: a video left early reports hidden but never completed,
// so nothing is earned by it.
TEST_P(LocalRewardedVideoCloses, EarlyReportsHiddenOnlyAndNeverCompletes) {
    make();
    unit->show("reward-coins");
    // 1000 ms to load and 2000 ms of the video, which leaves 3000 ms unplayed.
    timers.advance(1000 + 2000);
    ASSERT_TRUE(videoOnTop());
    if (GetParam().byBackKey) {
        EXPECT_TRUE(unit->takeKeyDown(KeyCodes::BACK));
    } else {
        // The box is asked for in stage coordinates because touch works in them.
        const Rectangle box = unit->videoScreen()->closeControl()->getBounds(stage.get());
        touch(box.x + box.width / 2, box.y + box.height / 2);
    }
    EXPECT_EQ(reports, (Reports{"shown:reward-coins", "hidden:reward-coins"}));
    EXPECT_EQ(unit->videoScreen(), nullptr);
    // Runs well past the moment the video would have ended, to show that its timer no longer
    // reports anything.
    timers.advance(10000);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_FALSE(unit->takeKeyDown(KeyCodes::BACK)) << "no video: keys go to the game";
}

INSTANTIATE_TEST_SUITE_P(Ways, LocalRewardedVideoCloses,
                         ::testing::Values(CloseCase{"CloseControl", false},
                                           CloseCase{"BackKey", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LocalRewardedVideoMediationTest, TouchesAndKeysStopAtTheVideo) {
    make();
    touch(400, 250);
    EXPECT_EQ(gameTouches, 2);
    EXPECT_EQ(stageTouches, 2);
    unit->show("reward-coins");
    timers.advance(1000);
    // The centre and a point near the lower left corner: the video has to cover the whole 800x500
    // stage, not just its middle.
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{400, 250}, {5, 495}}) {
        touch(x, y);
    }
    EXPECT_EQ(gameTouches, 2);
    EXPECT_EQ(stageTouches, 2);
    EXPECT_TRUE(unit->takeKeyDown(KeyCodes::SPACE));
    EXPECT_TRUE(unit->isShowingVideo()) << "only the back key closes it";
}

// The stage covers the window; the window shows only part of it.
TEST_F(LocalRewardedVideoMediationTest, TheCloseControlSitsInTheCornerOfTheShownArea) {
    Rectangle shown{0, 78.75, 800, 342.5};
    LocalRewardedVideoMediation::Setup setup{&timers, {}, stage, {}, ""};
    // The function refers to the local rectangle, so changing that rectangle later acts like a
    // resized window.
    setup.visibleArea = [&shown] { return shown; };
    unit.emplace(setup);
    unit->start("", false);
    unit->show("reward-coins");
    timers.advance(1000);
    ASSERT_NE(unit->videoScreen(), nullptr);
    const auto corner = [&] {
        const Rectangle box = unit->videoScreen()->closeControl()->getBounds(stage.get());
        return Point{box.right(), box.top()};
    };
    // The shown area starts at 78.75 from the top and spans the full width, so the corner is at
    // (800, 78.75) before the margin is taken off.
    EXPECT_NEAR(corner().x, 800 - SimulatedVideoScreen::CLOSE_MARGIN, 1e-9);
    EXPECT_NEAR(corner().y, 78.75 + SimulatedVideoScreen::CLOSE_MARGIN, 1e-9);

    shown = {62.5, 0, 675, 500}; // the window made narrower
    // The new area is picked up through this call. Its right edge is 62.5 + 675 = 737.5.
    unit->fitVideoToWindow();
    EXPECT_NEAR(corner().x, 737.5 - SimulatedVideoScreen::CLOSE_MARGIN, 1e-9);
    EXPECT_NEAR(corner().y, SimulatedVideoScreen::CLOSE_MARGIN, 1e-9);
}

TEST_F(LocalRewardedVideoMediationTest, AFetchWhileWaitingLoadsTheNextVideoAsWell) {
    make();
    // What the rewards overlay does: show, then fetch for the next time.
    unit->show("reward-coins");
    unit->fetch("reward-coins");
    // 1000 ms until the first video is loaded and 5000 ms until it has played. The fetch must not
    // be taken as a request for the video the show is already waiting for, or none would be ready
    // afterwards.
    timers.advance(1000 + 5000);
    ASSERT_EQ(reports.back(), "hidden:reward-coins");
    EXPECT_TRUE(unit->isAvailable("reward-coins"));
    reports.clear();
    unit->show("reward-coins");
    EXPECT_EQ(msUntilReport(), 0);
}

TEST_F(LocalRewardedVideoMediationTest, AShowWhileAnotherIsUnderWayFails) {
    make();
    unit->show("reward-coins");
    unit->show("reward-paws");
    // The second show fails at the next timer run, while the first goes on loading and is still
    // shown at 1000 ms.
    timers.advance(0);
    EXPECT_EQ(reports, Reports{"failed:reward-paws"});
    timers.advance(1000);
    unit->show("reward-paws");
    timers.advance(0);
    EXPECT_EQ(reports, (Reports{"failed:reward-paws", "shown:reward-coins", "failed:reward-paws"}));
    EXPECT_TRUE(unit->isShowingVideo());
}

// reportAfterMs is empty when no report is expected within the limit of msUntilReport.
struct AnswerCase {
    const char* name;
    Answer answer;
    bool started;
    std::optional<std::int64_t> reportAfterMs;
    Reports reports;
};

class LocalRewardedVideoAnswers : public LocalRewardedVideoMediationTest,
                                  public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(LocalRewardedVideoAnswers, ReportsAsSet) {
    const AnswerCase& c = GetParam();
    LocalRewardedVideoSettings settings;
    settings.answer = c.answer;
    settings.loadMs = 2500;
    make(settings, c.started);
    unit->fetch("");
    // Longer than the 2500 ms of loading, so a video that could be had would be ready by now.
    timers.advance(3000);
    EXPECT_FALSE(unit->isAvailable("reward-coins"));
    unit->show("reward-coins");
    // A failing unit reports 2500 ms after the show, so the earlier fetch does not shorten the
    // wait. A unit that was not started fails at the next timer run.
    EXPECT_EQ(msUntilReport(), c.reportAfterMs);
    timers.advance(60000);
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(unit->videoScreen(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LocalRewardedVideoAnswers,
    ::testing::Values(AnswerCase{"Failing", Answer::Fail, true, 2500, {"failed:reward-coins"}},
                      AnswerCase{"Silent", Answer::Silent, true, std::nullopt, {}},
                      AnswerCase{"NotStarted", Answer::Play, false, 0, {"failed:reward-coins"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LocalRewardedVideoMediationTest, AutomaticFetchingKeepsAVideoReady) {
    make({}, false);
    unit->start("", true);
    EXPECT_TRUE(unit->automaticFetching());
    // Nobody called fetch: start with true began loading by itself.
    timers.advance(1000);
    EXPECT_TRUE(unit->isAvailable(""));
    unit->show("reward-coins");
    // Plays the video to its end; the further 1000 ms are enough for the next one to be loaded,
    // again without a fetch.
    timers.advance(5000);
    timers.advance(1000);
    EXPECT_TRUE(unit->isAvailable(""));
}

TEST_F(LocalRewardedVideoMediationTest, AUnitThatGoesTakesItsVideoAwayAndItsTimersDoNothing) {
    make();
    unit->show("reward-coins");
    // Adds a second pending load, so that the unit is destroyed with more than the timer of the
    // running video left behind.
    unit->fetch("");
    timers.advance(1000);
    ASSERT_TRUE(videoOnTop());
    const auto screen = unit->videoScreen();
    unit.reset();
    EXPECT_EQ(screen->parent(), nullptr);
    // The timer service outlives the unit, so whatever was scheduled still comes due here and must
    // not reach the destroyed object. Not even hidden is reported for the video that was taken
    // away.
    timers.advance(20000);
    EXPECT_EQ(reports, Reports{"shown:reward-coins"});
}

TEST_F(LocalRewardedVideoMediationTest, ANewListenerHearsTheRestOfAVideo) {
    make();
    unit->show("reward-coins");
    timers.advance(1000);
    int completions = 0;
    RewardedVideoMediation::Listener later;
    // The other callbacks stay empty, so the hidden report at the end of the video has nobody to
    // go to and must simply be skipped.
    later.completed = [&](const std::string&) { ++completions; };
    unit->setListener(later);
    timers.advance(5000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(reports, Reports{"shown:reward-coins"});
}

TEST(LocalRewardedVideoMediationSetupTest, RefusesToRunWithoutTimers) {
    EXPECT_THROW(LocalRewardedVideoMediation({}), std::invalid_argument);
}

} // namespace
} // namespace platform

namespace platform {
namespace {

// When a show is called off, counted from the show, and whether its video was on screen by then.
struct CancelCase {
    const char* name;
    std::int64_t fetchAheadMs; // -1: no fetch before the show
    std::int64_t cancelAfterMs;
    bool wasOnScreen;
};

class LocalRewardedVideoCancels : public LocalRewardedVideoMediationTest,
                                  public ::testing::WithParamInterface<CancelCase> {};

// A show called off never comes on screen and never reports completion; the video it was
// loading or had loaded serves the next show.
TEST_P(LocalRewardedVideoCancels, AShowNobodyWaitsForNeverPays) {
    const CancelCase& c = GetParam();
    make();
    if (c.fetchAheadMs >= 0) {
        unit->fetch("reward-coins");
        timers.advance(c.fetchAheadMs);
    }
    unit->show("reward-coins");
    // With 0 not even advance(0) is run, so the cancel arrives while the loaded video is still
    // waiting for the timer run that would start it.
    if (c.cancelAfterMs > 0) {
        timers.advance(c.cancelAfterMs);
    }
    ASSERT_EQ(unit->isShowingVideo(), c.wasOnScreen);
    // Drops the shown report of the on-screen case, so that only what follows the cancel is
    // compared.
    reports.clear();
    unit->cancelShow();
    EXPECT_FALSE(unit->isShowingVideo());
    EXPECT_EQ(unit->videoScreen(), nullptr);
    // Long enough for a load of 1000 ms and a video of 5000 ms, so a cancelled show that was still
    // alive would give itself away.
    timers.advance(60000);
    EXPECT_FALSE(unit->isShowingVideo());
    const Reports expected = c.wasOnScreen ? Reports{"hidden:reward-coins"} : Reports{};
    EXPECT_EQ(reports, expected) << "no completion, nothing shown later";

    reports.clear();
    unit->show("reward-paws");
    // A video that was on screen is used up, so the next show waits 1000 ms for a new one. In the
    // other cases it is already loaded and starts at the next timer run.
    timers.advance(c.wasOnScreen ? 1000 : 0);
    EXPECT_TRUE(unit->isShowingVideo()) << "the next show is served";
}

INSTANTIATE_TEST_SUITE_P(Moments, LocalRewardedVideoCancels,
                         ::testing::Values(CancelCase{"WhileLoading", -1, 400, false},
                                           CancelCase{"LoadedAndAboutToStart", 1000, 0, false},
                                           CancelCase{"OnScreen", -1, 2500, true}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace platform
