/*
 * Exercises when Application writes the profile and what it does when a write can't start or
 * fails. A normal request waits 500 ms on a timer, then a write starts and saveId goes up;
 * requests that arrive meanwhile are folded into one later write. The tests drive both halves by
 * hand: timers.advance moves the clock, and finishWrites delivers the outcome of running writes,
 * which scriptWrites can turn into a failure. Reading the file back before that delivery would
 * miss the result, except after saveOnDeactivate, which finishes its write before it returns.
 */
#include "ProfileFixture.hpp"

#include <sstream>

using game::Application;

namespace {

// A scenario is a line of steps "time:action=writes": at `time` ms, do the action, then
// expect `writes` writes started so far. Actions: R request, F forced request, E the
// running write ends (its outcome is delivered), - nothing.
struct CoalescingCase {
    const char* name;
    std::initializer_list<bool> failures; // per write in start order: true fails
    const char* steps;
};

// In the second scenario the request at 0 schedules a write for 500, and those at 100 and 200
// leave one shared mark. The write ends at 600, so the next starts at 600 + 500 = 1100 and not at
// 1099; with no new mark, nothing follows it. Forcing skips the delay only when nothing is
// scheduled or running. A failed write isn't repeated by itself: it takes a mark.
const CoalescingCase coalescingCases[] = {
    {"a first request writes 500 ms later", {}, "0:R=0 499:-=0 500:-=1 510:E=1 2000:-=1"},
    {"requests while scheduled give one more write 500 ms after the first ends",
     {},
     "0:R=0 100:R=0 200:R=0 500:-=1 600:E=1 1099:-=1 1100:-=2 1200:E=2 3000:-=2"},
    {"a request during a write gives one more write after it ends",
     {},
     "0:R=0 500:-=1 520:R=1 700:E=1 1199:-=1 1200:-=2 1300:E=2 3000:-=2"},
    {"a forced request with nothing pending writes at once", {}, "0:F=1 10:E=1 2000:-=1"},
    {"a forced request while scheduled only marks",
     {},
     "0:R=0 100:F=0 500:-=1 600:E=1 1100:-=2 1200:E=2"},
    {"a forced request while writing only marks",
     {},
     "0:F=1 100:F=1 200:E=1 699:-=1 700:-=2 800:E=2"},
    {"a failed write followed by its dirty mark writes again",
     {true},
     "0:R=0 500:-=1 600:R=1 700:E=1 1200:-=2 1300:E=2 3000:-=2"},
    {"a failed write without a mark asks for nothing", {true}, "0:R=0 500:-=1 600:E=1 3000:-=1"},
};

} // namespace

// Doesn't launch in a set-up step, because some tests have to prepare the file or the saveEnabled
// flag before start-up.
class ApplicationSaveTest : public ProfileFixture {};

TEST_F(ApplicationSaveTest, CoalescingRules) {
    for (const auto& c : coalescingCases) {
        SCOPED_TRACE(c.name);
        launch();
        scriptWrites(c.failures);
        // Counts are taken relative to this, since a launch that has to create the profile makes a
        // write of its own.
        const int firstId = Application::saveId;
        const std::int64_t start = timers.nowMs();
        std::istringstream steps(c.steps);
        std::string step;
        while (steps >> step) {
            SCOPED_TRACE(step);
            const auto colon = step.find(':');
            const auto equals = step.find('=');
            const std::int64_t at = std::stoll(step.substr(0, colon));
            const char action = step[colon + 1];
            const int expected = std::stoi(step.substr(equals + 1));
            // Step times are relative to the scenario's start, so this advances by the difference
            // to the current clock. Timers due by then fire before the action: at "500:-=1" the
            // write has started although the step does nothing.
            timers.advance(start + at - timers.nowMs());
            if (action == 'R')
                Application::saveAll();
            else if (action == 'F')
                Application::saveAll(true);
            else if (action == 'E')
                finishWrites();
            // Ends the test at the first wrong count, since the later steps build on this one.
            ASSERT_EQ(Application::saveId - firstId, expected);
        }
        EXPECT_FALSE(Application::isSaving);
    }
}

// DATA_SAVED reports that a save was asked for, not that data reached the file. Here the first
// request is scheduled, the second only marks and the third finds no space, yet all three
// broadcast.
TEST_F(ApplicationSaveTest, EveryRequestBroadcastsDataSaved) {
    launch();
    Application::saveAll();
    Application::saveAll(true);
    space->setFreeBytes(0);
    Application::saveAll();
    EXPECT_EQ(std::count(events.begin(), events.end(), "bus:ApplicationEvent:DATA_SAVED"), 3);
}

// The id in the file is the number of writes started earlier in the same launch. The first launch
// writes the new profile as 0, so the forced save gets 1; the second launch loads that file
// without writing, so its first save is 0 again.
TEST_F(ApplicationSaveTest, FileIdCountsWritesOfTheLaunch) {
    launch();
    EXPECT_EQ(readProfileObject()->find("id")->asInteger(), 0);
    Application::saveAll(true);
    finishWrites();
    EXPECT_EQ(readProfileObject()->find("id")->asInteger(), 1);
    launch(); // a new launch counts from 0 again
    Application::saveAll(true);
    finishWrites();
    EXPECT_EQ(readProfileObject()->find("id")->asInteger(), 0);
}

// Without space a request schedules nothing and leaves no dirty mark, so no timer will retry it.
// hasUnsavedChanges alone remembers the difference, and the file keeps its old 0 until a later
// request succeeds.
TEST_F(ApplicationSaveTest, NoFreeSpaceWritesNothingButKeepsTheChangeUnsaved) {
    launch();
    space->setFreeBytes(0);
    Application::total_coins = 77;
    Application::saveAll();
    timers.advance(1000);
    finishWrites();
    EXPECT_FALSE(Application::isSaving);
    EXPECT_FALSE(Application::isSaveDirty);
    EXPECT_TRUE(Application::hasUnsavedChanges);
    EXPECT_EQ(readProfileObject()->find("total_coins")->asInteger(), 0);

    space->setFreeBytes(std::nullopt); // no storage directory at all: the same
    Application::saveAll();
    EXPECT_FALSE(Application::isSaving);

    space->setFreeBytes(1 << 20);
    Application::saveAll();
    timers.advance(500);
    finishWrites();
    EXPECT_FALSE(Application::hasUnsavedChanges);
    EXPECT_EQ(readProfileObject()->find("total_coins")->asInteger(), 77);
}

// When the file can't be written, the values go to the key-value store instead, and the change
// still counts as unsaved. Only the first write is scripted to fail, so the second one clears
// lastSaveFailed and brings the file up to date.
TEST_F(ApplicationSaveTest, FailedWriteReportsCopiesToTheStoreAndRecoversOnTheNextWrite) {
    launch();
    scriptWrites({true});
    Application::total_coins = 42;
    Application::saveAll(true);
    finishWrites();
    EXPECT_TRUE(Application::lastSaveFailed);
    EXPECT_EQ(Application::saveFailedCount, 1);
    EXPECT_FALSE(Application::isSaving);
    EXPECT_TRUE(Application::hasUnsavedChanges);
    EXPECT_NE(std::find(events.begin(), events.end(), "track:progress_save:failed:1"),
              events.end());
    auto* store = Application::keyValueStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->value("total_coins")->asInteger(), 42);
    // The launch's own write took 0, so the failed one carries 1: a failed write uses up its id.
    EXPECT_EQ(store->value("id")->asInteger(), 1);

    events.clear();
    Application::saveAll(true);
    finishWrites();
    EXPECT_FALSE(Application::lastSaveFailed);
    EXPECT_NE(std::find(events.begin(), events.end(), "track:progress_save:success"), events.end());
    EXPECT_EQ(readProfileObject()->find("total_coins")->asInteger(), 42);
}

TEST_F(ApplicationSaveTest, DeactivationWritesPendingChangesAtOnce) {
    launch();
    Application::total_paws = 9;
    Application::saveAll(); // scheduled, not due yet
    // Writes before returning, so the file is read at once with no finishWrites. The scheduled
    // write is replaced, not added to.
    Application::saveOnDeactivate();
    EXPECT_EQ(readProfileObject()->find("total_paws")->asInteger(), 9);
    EXPECT_FALSE(Application::isSaving);
    EXPECT_FALSE(Application::hasUnsavedChanges);
    const int writes = Application::saveId;
    timers.advance(1000); // the cancelled timer writes nothing more
    finishWrites();
    EXPECT_EQ(Application::saveId, writes);

    // A change left unsaved by a failed write is written too.
    scriptWrites({true});
    Application::total_paws = 10;
    Application::saveAll(true);
    finishWrites();
    // No timer is pending after the failure; hasUnsavedChanges is what makes this call write.
    Application::saveOnDeactivate();
    EXPECT_EQ(readProfileObject()->find("total_paws")->asInteger(), 10);

    // Nothing pending: nothing written.
    const int before = Application::saveId;
    Application::saveOnDeactivate();
    EXPECT_EQ(Application::saveId, before);
}

TEST_F(ApplicationSaveTest, SavingDisabledNeverTouchesTheFile) {
    writeProfileValue(platform::Amf3Value(platform::Amf3Object::makeDynamic()));
    const auto original = readProfileBytes();
    // Has to be set before startup, which would otherwise load the file and could write to it.
    // Byte equality at the end covers normal, forced and deactivation saves.
    Application::saveEnabled = false;
    Application::startup();
    EXPECT_EQ(Application::total_coins, 0); // reset instead of loaded
    Application::total_coins = 5;
    Application::saveAll();
    Application::saveAll(true);
    timers.advance(2000);
    Application::saveOnDeactivate();
    finishWrites();
    EXPECT_EQ(readProfileBytes(), original);
    EXPECT_EQ(Application::saveId, 0);
}

// At most one flip is pending. A call without a delay at 200 ms drops the flip due at 500 and
// flips at once, so the later advance changes nothing. A repeated delayed call restarts the wait:
// made at 300, it fires at 800, so inPlay is still false at 799.
TEST_F(ApplicationSaveTest, TogglePauseCancelsAndDelays) {
    launch();
    Application::inPlay = true;
    Application::togglePause(500);
    timers.advance(200);
    Application::togglePause(); // cancels the scheduled flip and flips at once
    EXPECT_FALSE(Application::inPlay);
    timers.advance(1000);
    EXPECT_FALSE(Application::inPlay);

    Application::togglePause(500);
    timers.advance(300);
    Application::togglePause(500);
    timers.advance(499);
    EXPECT_FALSE(Application::inPlay);
    timers.advance(1);
    EXPECT_TRUE(Application::inPlay);
    timers.advance(2000);
    EXPECT_TRUE(Application::inPlay);
}

// The second startup drops both timers of the first. Had the old pause flip fired at 300 ms,
// inPlay would be false, and a surviving save timer could have started a second write.
TEST_F(ApplicationSaveTest, TimersOfAnEarlierLaunchDoNothing) {
    Application::startup(); // schedules the reset's write
    Application::togglePause(300);
    Application::startup(); // a new launch before either fires
    timers.advance(500);
    finishWrites();
    EXPECT_EQ(Application::saveId, 1); // only the new launch's write
    EXPECT_TRUE(Application::inPlay);
    EXPECT_FALSE(Application::isSaving);
}
