/*
 * Steps groups, sequences and single motions by hand with small fixed time steps and checks when
 * they complete, in what order callbacks run and how long children stay alive. Most tests build
 * children with timed, add them to a composite and count steps with advancesToComplete. A group
 * steps its children side by side, while a sequence gives each advance to one child at a time. The
 * removal tests let the composite hold the only strong references, so that weak pointers reveal
 * the moment a child is released.
 */
#include "animation/easing/Linear.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "src/animation/motion/MotionRecorder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A child that does nothing but take time. The log is captured as a plain pointer, so it must
// outlive the motion; without one no completion callback is set.
std::shared_ptr<game::DelayMotion> timed(double duration, Log* log = nullptr,
                                         const char* name = "") {
    auto motion = std::make_shared<game::DelayMotion>();
    motion->setDuration(duration);
    if (log != nullptr) {
        motion->setOnComplete([log, name] { log->push_back(std::string(name) + " complete"); });
    }
    return motion;
}

// Advances until complete; gives the number of advances, or -1 past the limit.
int advancesToComplete(game::IMotion& motion, double step, int limit = 1000) {
    // Completion is read after each advance, so even a motion with nothing to do counts as 1,
    // never 0.
    for (int i = 1; i <= limit; ++i) {
        motion.advanceTime(step);
        if (motion.getIsComplete()) {
            return i;
        }
    }
    return -1;
}

TEST(GroupMotion, CompletesWithItsLastChildAfterTheChildrensCallbacks) {
    Log log;
    game::GroupMotion group;
    group.add(timed(0.3, &log, "alpha"));
    group.add(timed(0.5, &log, "scale"));
    group.setOnComplete([&] { log.push_back("group complete"); });
    EXPECT_EQ(advancesToComplete(group, 0.1), 5);
    // The shorter child reports first, and the group's own callback comes after the child that
    // finishes it in the fifth advance.
    EXPECT_EQ(log, (Log{"alpha complete", "scale complete", "group complete"}));
}

TEST(GroupMotion, StartDelayHoldsChildrenBackButHandsThemTheWholeCrossingStep) {
    game::GroupMotion group;
    group.setStartDelay(1);
    const auto child = timed(1);
    child->setStartDelay(0.2);
    group.add(child);
    for (int i = 0; i < 3; ++i) {
        group.advanceTime(0.3);
    }
    // Three steps add up to 0.9, still short of the group's delay of 1. The fourth reaches 1.2,
    // and the child receives the full 0.3 rather than the 0.2 beyond the delay; its own start
    // delay is part of that passed time.
    EXPECT_EQ(child->getPassedTime(), 0);
    group.advanceTime(0.3);
    EXPECT_DOUBLE_EQ(child->getPassedTime(), 0.3);
}

TEST(GroupMotion, EmptyGroupCompletesAtFirstAdvanceAndLongerOwnTimeWaits) {
    game::GroupMotion empty;
    EXPECT_EQ(advancesToComplete(empty, 0.1), 1);
    game::GroupMotion waiting;
    waiting.setDuration(0.5);
    waiting.add(timed(0.1));
    // The group's own 0.5 outlasts the child's 0.1, so the longer of the two decides.
    EXPECT_EQ(advancesToComplete(waiting, 0.1), 5);
}

TEST(GroupMotion, EndlessChildKeepsTheGroupRunning) {
    game::GroupMotion group;
    const auto endless = timed(0.1);
    // A repeat type of -1 repeats without end, so the search below gives up at its limit of 50 and
    // returns -1.
    endless->setRepeatType(-1);
    group.add(endless);
    group.add(timed(0.1));
    EXPECT_EQ(advancesToComplete(group, 0.1, 50), -1);
}

TEST(GroupMotion, ChildAddedByTheStartCallbackStepsInThatAdvance) {
    auto group = std::make_shared<game::GroupMotion>();
    const auto late = timed(1);
    // The raw pointer avoids a cycle in which the group would own a callback that owns the group.
    group->setOnStart([raw = group.get(), late] { raw->add(late); });
    group->advanceTime(0.25);
    EXPECT_DOUBLE_EQ(late->getPassedTime(), 0.25);
}

TEST(GroupMotion, DeltaSpeedReachesEveryChild) {
    game::GroupMotion group;
    const auto a = timed(10);
    const auto b = timed(10);
    group.add(a);
    group.add(b);
    group.setDeltaSpeed(2);
    group.advanceTime(0.1);
    EXPECT_DOUBLE_EQ(a->getPassedTime(), 0.2);
    EXPECT_DOUBLE_EQ(b->getPassedTime(), 0.2);
}

TEST(GroupMotion, RepeatResetsChildrenAndDestroyLeavesThemAlone) {
    game::GroupMotion group;
    // One repeat means two passes: the first ends with the child already reset, and only the
    // second completes both.
    group.setRepeatType(1);
    const auto child = timed(0.1);
    group.add(child);
    group.advanceTime(0.1);
    EXPECT_FALSE(group.getIsComplete());
    EXPECT_FALSE(child->getIsComplete());
    group.advanceTime(0.1);
    EXPECT_TRUE(group.getIsComplete());
    EXPECT_TRUE(child->getIsComplete());
    group.destroy();
    // Destroying the group does not destroy its children, and they keep their completed state.
    EXPECT_FALSE(child->getIsDestroyed());
    EXPECT_TRUE(child->getIsComplete());
}

// Children that only the composite holds, each taking itself out from its own update
// callback: it must stay valid until its advance returns, and be let go once the
// composite's step is over.
struct SelfRemovingChildren {
    template <class Composite> void fill(Composite& composite, int count) {
        for (int i = 0; i < count; ++i) {
            auto child = timed(1);
            // The callback must not capture the shared pointer: a child owning itself would never
            // expire, and alive would count it forever.
            game::IMotion* raw = child.get();
            child->setOnUpdate([&composite, raw, this] {
                composite.remove(raw);
                ++removals;
            });
            watched.push_back(child);
            // Moving the pointer leaves the composite as the only owner; watched keeps just a weak
            // reference.
            composite.add(std::move(child));
        }
    }
    int alive() const {
        int count = 0;
        for (const auto& child : watched) {
            count += child.expired() ? 0 : 1;
        }
        return count;
    }
    // One advance of the composite, then the removals so far, its children and the living.
    template <class Composite>
    void stepExpecting(Composite& composite, int wantRemovals, int wantLength, int wantAlive) {
        // A step of 0.1 is far below the children's duration of 1, so a child can leave only by
        // removing itself.
        composite.advanceTime(0.1);
        EXPECT_EQ(removals, wantRemovals);
        EXPECT_EQ(composite.getLength(), wantLength);
        EXPECT_EQ(alive(), wantAlive);
    }
    std::vector<std::weak_ptr<game::IMotion>> watched;
    int removals = 0;
};

TEST(GroupMotion, ChildTakingItselfOutMidStepLivesUntilTheStepReturns) {
    game::GroupMotion group;
    SelfRemovingChildren children;
    children.fill(group, 3);
    // Each removal shifts the next child onto the position just stepped, so the loop
    // steps every other one.
    children.stepExpecting(group, 2, 1, 1);
    // Child 0 leaves, child 1 slides to position 0, and the loop goes on to position 1, where
    // child 2 now stands and leaves too. Child 1 is therefore the survivor and has not been
    // stepped.
    const auto survivor = children.watched[1].lock();
    ASSERT_NE(survivor, nullptr);
    EXPECT_DOUBLE_EQ(survivor->getPassedTime(), 0);
}

TEST(GroupMotion, RemoveAllFromAChildCallbackKeepsTheChildrenUntilTheStepReturns) {
    game::GroupMotion group;
    std::weak_ptr<game::IMotion> first;
    std::weak_ptr<game::IMotion> second;
    {
        auto a = timed(1);
        auto b = timed(1);
        // Captures second by reference because it is only filled in further down, before the first
        // advance.
        a->setOnUpdate([&group, &second] {
            group.removeAll();
            EXPECT_FALSE(second.expired());
        });
        // The weak pointers are taken before the moves below, which leave a and b empty.
        first = a;
        second = b;
        group.add(std::move(a));
        group.add(std::move(b));
    }
    group.advanceTime(0.1);
    EXPECT_EQ(group.getLength(), 0);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
}

TEST(SequenceMotion, RunningChildTakingItselfOutLivesUntilTheStepReturns) {
    game::SequenceMotion sequence;
    SelfRemovingChildren children;
    children.fill(sequence, 2);
    // Only the running child is stepped, so each advance removes one child, unlike the group
    // above, which loses two at once.
    children.stepExpecting(sequence, 1, 1, 1);
    children.stepExpecting(sequence, 2, 0, 0);
}

TEST(SequenceMotion, EachChildTakesItsOwnAdvancesAndTheExcessIsLost) {
    game::SequenceMotion sequence;
    const auto first = timed(0.25);
    const auto second = timed(0.25);
    sequence.add(first);
    sequence.add(second);
    for (int i = 0; i < 3; ++i) {
        sequence.advanceTime(0.1);
    }
    // The first child needs 0.25 and ends in the third advance at 0.3. The surplus 0.05 is not
    // handed on, so the second starts from 0 and takes three advances of its own.
    EXPECT_TRUE(first->getIsComplete());
    EXPECT_EQ(second->getPassedTime(), 0);
    EXPECT_EQ(sequence.getIndex(), 1);
    EXPECT_EQ(advancesToComplete(sequence, 0.1), 3);
}

TEST(SequenceMotion, ChildEndDelaysHoldBetweenChildren) {
    game::SequenceMotion sequence;
    for (int i = 0; i < 2; ++i) {
        const auto child = timed(0.2);
        child->setEndDelay(0.1);
        sequence.add(child);
    }
    // Each child takes 0.2 plus its end delay of 0.1, which is three advances, and the last
    // child's delay counts as well.
    EXPECT_EQ(advancesToComplete(sequence, 0.1), 6);
}

TEST(SequenceMotion, EndlessSequenceReplaysItsChildrenFromTheStart) {
    game::SequenceMotion sequence;
    sequence.setRepeatType(-1);
    auto down = std::make_shared<game::NumberMotion>();
    down->setParameters(1, 0.9);
    down->setDuration(0.2);
    down->setEaseEquation(game::Linear::none);
    auto up = std::make_shared<game::NumberMotion>();
    up->setParameters(0.9, 1);
    up->setDuration(0.2);
    up->setEaseEquation(game::Linear::none);
    sequence.add(down);
    sequence.add(up);
    int repeats = 0;
    sequence.setOnRepeat([&] { ++repeats; });
    EXPECT_EQ(advancesToComplete(sequence, 0.1, 40), -1);
    // A pass takes two advances per child, four in all, so 40 advances make 10 repeats and end
    // back at the first child.
    EXPECT_EQ(repeats, 10);
    EXPECT_EQ(sequence.getIndex(), 0);
}

TEST(SequenceMotion, EmptySequenceIsComplete) {
    game::SequenceMotion sequence;
    EXPECT_EQ(advancesToComplete(sequence, 0.1), 1);
    game::SequenceMotion emptied;
    const auto child = timed(1);
    emptied.add(child);
    emptied.advanceTime(0.1);
    // Removing the only child after the sequence has started also leaves it empty, and the next
    // advance completes it.
    emptied.remove(child);
    EXPECT_EQ(advancesToComplete(emptied, 0.1), 1);
}

TEST(DelayMotion, UpdateRunsEveryAdvanceFromItsStartDelay) {
    game::DelayMotion delay;
    delay.setStartDelay(0.2);
    delay.setDuration(0.3);
    int updates = 0;
    delay.setOnUpdate([&] { ++updates; });
    EXPECT_EQ(advancesToComplete(delay, 0.1), 5);
    // Of the five advances only the first falls wholly inside the start delay; the second reaches
    // 0.2 and already triggers an update.
    EXPECT_EQ(updates, 4);
}

TEST(NumberMotion, ShowsItsStartBeforeTheFirstFrameAndReportsTheChange) {
    game::NumberMotion number;
    number.setParameters(1, 0);
    EXPECT_EQ(number.getCurrentValue(), 1);
    number.setStartDelay(0.1);
    // 0.05 is still inside the start delay of 0.1, so the value holds; the next advance reaches
    // 0.15 and moves it.
    number.advanceTime(0.05);
    EXPECT_EQ(number.getCurrentValue(), 1);
    number.advanceTime(0.1);
    // The reported change is signed, so it is negative for a value falling from 1 to 0.
    EXPECT_LT(number.offsetValue, 0);
    EXPECT_LT(number.getCurrentValue(), 1);
    while (!number.getIsComplete()) {
        number.advanceTime(0.1);
    }
    EXPECT_EQ(number.getCurrentValue(), 0);
}

} // namespace
