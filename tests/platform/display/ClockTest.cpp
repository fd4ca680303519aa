/*
 * Checks that Clock advances a registered object once in a pass, even when objects are added,
 * removed, released or throw while the pass runs. Counter records its calls and seconds, and can
 * run a callback in the middle of its step to change the clock. The clock does not keep its
 * objects alive between passes, so the tests hold shared pointers to those that should go on being
 * advanced. A clock can also be registered in another clock.
 */
#include "platform/display/Clock.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace platform;

namespace {

struct Counter : Animatable {
    int calls = 0;
    double seconds = 0;
    // Runs after calls and seconds are updated, so a callback can tell which step it is in: calls
    // is 1 during the first.
    std::function<void(Counter&)> onAdvance;
    void advanceTime(double s) override {
        ++calls;
        seconds += s;
        if (onAdvance) {
            onAdvance(*this);
        }
    }
};

TEST(ClockTest, OneRegistrationPerObject) {
    Clock clock;
    auto a = std::make_shared<Counter>();
    clock.add(a);
    clock.add(a);
    EXPECT_EQ(clock.size(), 1u);
    clock.advanceTime(0.5);
    EXPECT_EQ(a->calls, 1);
    EXPECT_DOUBLE_EQ(a->seconds, 0.5);
    clock.remove(a);
    EXPECT_FALSE(clock.contains(a));
    clock.advanceTime(0.5);
    EXPECT_EQ(a->calls, 1);
}

TEST(ClockTest, RemovingAnUnregisteredObjectDoesNothing) {
    Clock clock;
    auto a = std::make_shared<Counter>();
    auto b = std::make_shared<Counter>();
    clock.add(a);
    clock.remove(b);
    clock.remove(nullptr);
    clock.advanceTime(1);
    EXPECT_EQ(a->calls, 1);
}

TEST(ClockTest, ChangesDuringAPass) {
    Clock clock;
    auto self = std::make_shared<Counter>();
    auto later = std::make_shared<Counter>();
    auto victim = std::make_shared<Counter>();
    auto added = std::make_shared<Counter>();
    self->onAdvance = [&](Counter& c) {
        clock.remove(&c);     // itself
        clock.remove(victim); // one behind it
        clock.add(added);     // joins from the next pass
        clock.add(later);     // already there: stays once
    };
    // Registration order matters here: self runs first, so victim is removed before its turn,
    // while later still gets its call in this pass.
    clock.add(self);
    clock.add(victim);
    clock.add(later);
    clock.advanceTime(1);
    EXPECT_EQ(self->calls, 1);
    EXPECT_EQ(victim->calls, 0);
    EXPECT_EQ(later->calls, 1);
    EXPECT_EQ(added->calls, 0);
    clock.advanceTime(1);
    EXPECT_EQ(self->calls, 1);
    EXPECT_EQ(later->calls, 2);
    EXPECT_EQ(added->calls, 1);
    EXPECT_EQ(clock.size(), 2u);
}

TEST(ClockTest, RemoveAndAddAgainDuringAPass) {
    Clock clock;
    auto a = std::make_shared<Counter>();
    a->onAdvance = [&](Counter& c) {
        // Only the first step registers again. The new entry waits for the next pass, so two
        // passes make two calls.
        if (c.calls == 1) {
            clock.remove(&c);
            clock.add(std::shared_ptr<Animatable>(a));
        }
    };
    clock.add(a);
    clock.advanceTime(1);
    clock.advanceTime(1);
    EXPECT_EQ(a->calls, 2);
    EXPECT_EQ(clock.size(), 1u);
}

TEST(ClockTest, ObjectMayReleaseItsLastOwnerDuringItsStep) {
    Clock clock;
    auto owner = std::make_shared<Counter>();
    std::weak_ptr<Counter> weak = owner;
    owner->onAdvance = [&](Counter& c) {
        clock.remove(&c);
        owner.reset(); // the clock's hold keeps it alive until the call returns
        EXPECT_EQ(c.calls, 1);
    };
    clock.add(owner);
    clock.advanceTime(1);
    // Nothing owns the object any more, which shows that the clock's hold lasted only for the
    // step.
    EXPECT_TRUE(weak.expired());
}

TEST(ClockTest, DeadObjectsAreDroppedWithoutCalls) {
    Clock clock;
    auto a = std::make_shared<Counter>();
    clock.add(a);
    // The clock does not own its objects, so this frees the counter and leaves an entry for the
    // next pass to drop.
    a.reset();
    clock.advanceTime(1);
    EXPECT_EQ(clock.size(), 0u);
}

TEST(ClockTest, LiveObjectsListsOnlyWhatIsStillRegisteredAndAlive) {
    Clock clock;
    auto kept = std::make_shared<Counter>();
    auto removed = std::make_shared<Counter>();
    auto dead = std::make_shared<Counter>();
    clock.add(kept);
    clock.add(removed);
    clock.add(dead);
    clock.remove(removed);
    dead.reset();
    const auto live = clock.liveObjects();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live.front(), kept);
}

TEST(ClockTest, ClocksInsideClocks) {
    Clock outer;
    auto inner = std::make_shared<Clock>();
    auto a = std::make_shared<Counter>();
    inner->add(a);
    outer.add(inner);
    outer.advanceTime(0.25);
    outer.advanceTime(0.25);
    EXPECT_EQ(a->calls, 2);
    EXPECT_DOUBLE_EQ(inner->elapsedTime(), 0.5);
    // A step of the inner clock from inside its own pass (re-entrant) stays safe.
    a->onAdvance = [&](Counter& c) {
        // The third call steps the inner clock again, which makes the fourth call before the third
        // returns. Without this test on the count the steps would nest without end.
        if (c.calls == 3) {
            inner->advanceTime(0.1);
            inner->remove(&c);
        }
    };
    outer.advanceTime(0.25);
    EXPECT_EQ(a->calls, 4);
    EXPECT_EQ(inner->size(), 0u);
}

// A step that throws ends the pass cleanly: the clock still compacts, so churn after the
// error does not pile up entries, and it keeps advancing what is registered.
TEST(ClockTest, AThrowingStepLeavesAClockThatStillCompacts) {
    Clock clock;
    auto thrower = std::make_shared<Counter>();
    thrower->onAdvance = [](Counter&) { throw std::runtime_error("step failed"); };
    clock.add(thrower);
    EXPECT_THROW(clock.advanceTime(0.1), std::runtime_error);
    clock.remove(thrower);

    auto live = std::make_shared<Counter>();
    clock.add(live);
    for (int i = 0; i < 1000; ++i) {
        auto churn = std::make_shared<Counter>();
        clock.add(churn);
        clock.remove(churn);
    }
    // heldEntries would show removed entries still in the list, about 1000 of them if the failed
    // pass were still taken as running.
    EXPECT_EQ(clock.heldEntries(), 1u);
    clock.advanceTime(0.1);
    EXPECT_EQ(live->calls, 1);
    EXPECT_EQ(thrower->calls, 1);
}

} // namespace
