/*
 * Exercises the motion list through its public calls: which adds replace an entry, what order a
 * walk takes, and what happens when callbacks add, remove or destroy motions during it. Many tests
 * give long motions a callback that logs their name, then compare the log with the expected order.
 * Entries stand in the order they were added and are walked by position from last to first, so the
 * mid-walk results follow from where the entries stand after each change. Three tables of cases,
 * for collisions, walks and ways to leave a list, each feed one shared test body.
 */
#include "animation/motion/MotionList.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using game::MotionList;
using game::MotionPtr;
using Log = std::vector<std::string>;

// A motion that never ends by itself and notes every played frame under its name.
MotionPtr named(Log& log, const std::string& name, double duration = 100) {
    auto motion = std::make_shared<game::DelayMotion>();
    motion->setDuration(duration);
    // The log is captured by reference, so it has to outlive the motion's last played frame.
    motion->setOnUpdate([&log, name] { log.push_back(name); });
    return motion;
}

// Just the addresses of these two matter, as keys. At file scope, the lambdas in the case tables
// can use them without a capture.
int targetA = 0;
int targetB = 0;

// Holds factories instead of motions, so each test run builds fresh ones and no state carries over
// from the table.
struct CollisionCase {
    const char* name;
    std::function<MotionPtr()> first;
    std::function<MotionPtr()> second;
    bool replaces;
};

// An empty key leaves the number motion without a target. Two such motions still count as equal
// and replace each other.
MotionPtr numberOn(game::MotionKey key) {
    auto motion = std::make_shared<game::NumberMotion>();
    motion->setObject(key);
    return motion;
}
template <class Composite> MotionPtr compositeOn(game::MotionKey key) {
    auto motion = std::make_shared<Composite>();
    motion->setObject(key);
    return motion;
}
// Sets no target, so the composite stays keyed by itself and two of them stand side by side in a
// list.
template <class Composite> MotionPtr ownKeyed() {
    return std::make_shared<Composite>();
}

class MotionListCollision : public testing::TestWithParam<CollisionCase> {};

TEST_P(MotionListCollision, ReplacesOnlyEqualKeys) {
    const CollisionCase& c = GetParam();
    MotionList list;
    const MotionPtr first = c.first();
    // Long enough that the 0.01 s step below does not complete the motion, which would take it out
    // of the list before the second is added.
    first->setDuration(100);
    int firstCompleted = 0;
    first->setOnComplete([&] { ++firstCompleted; });
    list.addObject(first);
    // Gives the first motion a passed time other than zero, so a reset caused by the replacement
    // would show.
    list.advanceTime(0.01);
    const MotionPtr second = c.second();
    list.addObject(second);
    EXPECT_EQ(list.getLength(), c.replaces ? 1 : 2);
    EXPECT_EQ(list.contains(first.get()), !c.replaces);
    EXPECT_TRUE(list.contains(second.get()));
    // A replaced motion is dropped silently and stays as it stood.
    EXPECT_EQ(firstCompleted, 0);
    EXPECT_FALSE(first->getIsDestroyed());
    // An add resets the motion coming in, not the one it pushes out.
    EXPECT_DOUBLE_EQ(first->getPassedTime(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MotionListCollision,
    testing::Values(
        CollisionCase{"KeylessNumbers", [] { return numberOn({}); }, [] { return numberOn({}); },
                      true},
        CollisionCase{"NumbersOnOneTarget", [] { return numberOn(&targetA); },
                      [] { return numberOn(&targetA); }, true},
        CollisionCase{"NumbersOnTwoTargets", [] { return numberOn(&targetA); },
                      [] { return numberOn(&targetB); }, false},
        CollisionCase{"NumberOnTargetAndKeylessNumber", [] { return numberOn(&targetA); },
                      [] { return numberOn({}); }, false},
        CollisionCase{"GroupsKeyedByThemselves", ownKeyed<game::GroupMotion>,
                      ownKeyed<game::GroupMotion>, false},
        CollisionCase{"GroupsOnOneTarget", [] { return compositeOn<game::GroupMotion>(&targetA); },
                      [] { return compositeOn<game::GroupMotion>(&targetA); }, true},
        CollisionCase{"GroupAndSequenceOnOneTarget",
                      [] { return compositeOn<game::GroupMotion>(&targetA); },
                      [] { return compositeOn<game::SequenceMotion>(&targetA); }, false},
        CollisionCase{"NumberAndGroupOnOneTarget", [] { return numberOn(&targetA); },
                      [] { return compositeOn<game::GroupMotion>(&targetA); }, false},
        CollisionCase{"DelaysKeyedByThemselves", ownKeyed<game::DelayMotion>,
                      ownKeyed<game::DelayMotion>, false},
        CollisionCase{"DelaysOnOneTarget", [] { return compositeOn<game::DelayMotion>(&targetB); },
                      [] { return compositeOn<game::DelayMotion>(&targetB); }, true},
        CollisionCase{"BaseMotionAndKeylessNumber", [] { return std::make_shared<game::Motion>(); },
                      [] { return numberOn({}); }, false},
        CollisionCase{"BaseMotionsWithoutTarget", [] { return std::make_shared<game::Motion>(); },
                      [] { return std::make_shared<game::Motion>(); }, true}),
    [](const testing::TestParamInfo<CollisionCase>& param) {
        // The text becomes part of the test's name, so it must be unique within the table and hold
        // no spaces.
        return std::string(param.param.name);
    });

TEST(MotionList, AddingTheSameMotionAgainRestartsItAtTheEnd) {
    MotionList list;
    Log log;
    const MotionPtr a = named(log, "a");
    const MotionPtr b = named(log, "b");
    list.addObject(a);
    list.addObject(b);
    list.advanceTime(0.5);
    // The old entry goes, the motion is reset and then appended. The length therefore stays at 2,
    // while a moves behind b.
    list.addObject(a);
    EXPECT_EQ(list.getLength(), 2);
    EXPECT_EQ(a->getPassedTime(), 0);
    EXPECT_EQ(list.motions().back(), a);
}

TEST(MotionList, WalksFromTheLastAddedToTheFirst) {
    MotionList list;
    Log log;
    list.addObject(named(log, "a"));
    list.addObject(named(log, "b"));
    list.addObject(named(log, "c"));
    list.advanceTime(0.1);
    EXPECT_EQ(log, (Log{"c", "b", "a"}));
}

TEST(MotionList, RemovingAnEarlierEntryMidWalkShiftsThePositions) {
    MotionList list;
    Log log;
    const MotionPtr a = named(log, "a");
    list.addObject(a);
    list.addObject(named(log, "b"));
    auto c = std::make_shared<game::DelayMotion>();
    c->setDuration(100);
    // This runs twice in the one walk. The second time a is no longer in the list, and the removal
    // changes nothing.
    c->setOnUpdate([&] {
        log.push_back("c");
        list.removeObject(a);
    });
    list.addObject(c);
    list.advanceTime(0.1);
    // c moved down into the position walked next, so it is stepped twice; a is gone.
    EXPECT_EQ(log, (Log{"c", "c", "b"}));
    EXPECT_EQ(list.getLength(), 2);
}

// A named motion that does `act` at its first played frame, then only notes its frames.
MotionPtr acting(Log& log, const std::string& name, std::function<void()> act) {
    auto motion = std::make_shared<game::DelayMotion>();
    motion->setDuration(100);
    // The flag is shared because the callback has to stay copyable and its captures are const
    // inside it. Copies of the callback then see the same flag, so act runs once even if the walk
    // comes back to this motion.
    auto once = std::make_shared<bool>(false);
    motion->setOnUpdate([&log, name, act = std::move(act), once] {
        log.push_back(name);
        if (!*once) {
            *once = true;
            act();
        }
    });
    return motion;
}

// One list set-up with the names two successive walks should log. The first walk includes the
// change made by a callback, and the second shows the order that change left behind.
struct WalkCase {
    const char* name;
    // Fills the list; the motions note their frames in the log.
    std::function<void(MotionList&, Log&, std::vector<MotionPtr>&)> fill;
    Log firstWalk;
    Log secondWalk;
};

class MotionListWalk : public testing::TestWithParam<WalkCase> {};

// Removals below the walk's position pull the positions back onto entries already
// stepped (or added since); the walk ends where its next position lies beyond the list.
TEST_P(MotionListWalk, GoesByPositionThroughChangesMidWalk) {
    const WalkCase& c = GetParam();
    MotionList list;
    Log log;
    std::vector<MotionPtr> motions;
    // The cases with shared motions also store them in this vector, whose handles their callbacks
    // copy to name what to remove.
    c.fill(list, log, motions);
    list.advanceTime(0.1);
    EXPECT_EQ(log, c.firstWalk);
    // Cleared so that the second comparison sees the second walk alone.
    log.clear();
    list.advanceTime(0.1);
    EXPECT_EQ(log, c.secondWalk);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MotionListWalk,
    testing::Values(
        WalkCase{"TwoRemovedBelowStepTwoAgainInOrder",
                 [](MotionList& list, Log& log, std::vector<MotionPtr>& m) {
                     m = {named(log, "a"), named(log, "b"), named(log, "c")};
                     for (const auto& motion : m) {
                         list.addObject(motion);
                     }
                     // From the bottom the entries are a, b, c, d, e at 0 to 4. When d runs at 3
                     // and removes two, c, d and e move to 0, 1 and 2. The next position is 2, so
                     // e, d and c follow.
                     list.addObject(acting(log, "d", [&list, m] {
                         list.removeObject(m[0]);
                         list.removeObject(m[1]);
                     }));
                     list.addObject(named(log, "e"));
                 },
                 {"e", "d", "e", "d", "c"},
                 {"e", "d", "c"}},
        WalkCase{"MoreRemovedBelowThanAboveEndsTheWalk",
                 [](MotionList& list, Log& log, std::vector<MotionPtr>& m) {
                     m = {named(log, "a"), named(log, "b"), named(log, "c"), named(log, "d")};
                     for (const auto& motion : m) {
                         list.addObject(motion);
                     }
                     // Here e runs at 4 and leaves d at 0 and itself at 1. The next position is 3,
                     // beyond a list of two, so the walk stops. The second walk starts from the
                     // new top and reaches d.
                     list.addObject(acting(log, "e", [&list, m] {
                         list.removeObject(m[0]);
                         list.removeObject(m[1]);
                         list.removeObject(m[2]);
                     }));
                 },
                 // d is never reached: the walk's next position is past the shortened list.
                 {"e"},
                 {"e", "d"}},
        WalkCase{"AddedMidWalkIsReachedThroughRemovalsBelow",
                 [](MotionList& list, Log& log, std::vector<MotionPtr>& m) {
                     m = {named(log, "a"), named(log, "b")};
                     for (const auto& motion : m) {
                         list.addObject(motion);
                     }
                     // With c at 2, x goes in at 3. Removing a and b brings c to 0 and x to 1,
                     // which is the next position, so x is stepped in the walk that added it, and
                     // then c again.
                     list.addObject(acting(log, "c", [&list, &log, m] {
                         list.addObject(named(log, "x"));
                         list.removeObject(m[0]);
                         list.removeObject(m[1]);
                     }));
                 },
                 {"c", "x", "c"},
                 {"x", "c"}},
        WalkCase{"RemoveAllThenAddsMidWalk",
                 [](MotionList& list, Log& log, std::vector<MotionPtr>& m) {
                     list.addObject(named(log, "a"));
                     list.addObject(named(log, "b"));
                     // The list is emptied while c is being stepped at 2. The new entries x and y
                     // take positions 0 and 1, just where the walk goes on, so both are stepped at
                     // once.
                     list.addObject(acting(log, "c", [&list, &log] {
                         list.removeAll();
                         list.addObject(named(log, "x"));
                         list.addObject(named(log, "y"));
                     }));
                 },
                 {"c", "y", "x"},
                 {"y", "x"}},
        WalkCase{"ReplacingAnEntryBelowShiftsLikeARemoval",
                 [](MotionList& list, Log& log, std::vector<MotionPtr>& m) {
                     auto keyed = std::make_shared<game::DelayMotion>();
                     keyed->setDuration(100);
                     keyed->setObject(&targetA);
                     keyed->setOnUpdate([&log] { log.push_back("old"); });
                     list.addObject(keyed);
                     list.addObject(named(log, "b"));
                     // The entries are old, b and c at 0 to 2. The add drops old and appends new,
                     // leaving b at 0, c at 1 and new at 2. The walk goes on at 1, meets c again
                     // and then b.
                     list.addObject(acting(log, "c", [&list, &log] {
                         auto replacement = std::make_shared<game::DelayMotion>();
                         replacement->setDuration(100);
                         replacement->setObject(&targetA);
                         replacement->setOnUpdate([&log] { log.push_back("new"); });
                         list.addObject(replacement);
                     }));
                 },
                 // The replacement waits behind c; the removal below brings c round again.
                 {"c", "c", "b"},
                 {"new", "c", "b"}}),
    [](const testing::TestParamInfo<WalkCase>& param) { return std::string(param.param.name); });

TEST(MotionList, MotionAppendedMidWalkStartsInTheNextWalk) {
    MotionList list;
    Log log;
    auto adder = std::make_shared<game::DelayMotion>();
    adder->setDuration(100);
    // The late motion lands at position 2 while the adder is stepped at 1. Nothing below is
    // removed, so the walk goes on to 0 and never climbs back to it.
    adder->setOnStart([&] { list.addObject(named(log, "late")); });
    adder->setOnUpdate([&] { log.push_back("adder"); });
    list.addObject(named(log, "early"));
    list.addObject(adder);
    list.advanceTime(0.1);
    EXPECT_EQ(log, (Log{"adder", "early"}));
    log.clear();
    list.advanceTime(0.1);
    EXPECT_EQ(log, (Log{"late", "adder", "early"}));
}

TEST(MotionList, DestroyedEntriesLeaveWithoutBeingAdvanced) {
    MotionList list;
    Log log;
    const MotionPtr victim = named(log, "victim");
    int victimCompleted = 0;
    victim->setOnComplete([&] { ++victimCompleted; });
    auto killer = std::make_shared<game::DelayMotion>();
    killer->setDuration(100);
    // The victim stands below the killer, so it is destroyed before the walk gets to it. The walk
    // then drops it, with neither its update nor its completion callback run.
    killer->setOnUpdate([&] {
        log.push_back("killer");
        victim->destroy();
    });
    list.addObject(victim);
    list.addObject(killer);
    list.advanceTime(0.1);
    EXPECT_EQ(log, (Log{"killer"}));
    EXPECT_EQ(list.getLength(), 1);
    EXPECT_EQ(victimCompleted, 0);
}

TEST(MotionList, MotionDestroyingItselfMidWalkStaysValidUntilItReturns) {
    MotionList list;
    auto self = std::make_shared<game::DelayMotion>();
    self->setDuration(100);
    // A raw pointer is captured because a shared one would make the motion own itself, and it
    // would never be released.
    self->setOnUpdate([&list, raw = self.get()] {
        raw->destroy();
        list.removeObject(raw);
    });
    list.addObject(self);
    std::weak_ptr<game::IMotion> watch = self;
    // Leaves the list as the owner, so removal during the callback tests whether the walk itself
    // keeps the motion alive.
    self.reset();
    list.advanceTime(0.1);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(list.getIsEmpty());
}

TEST(MotionList, CompletedMotionMayAddItselfAgainFromItsCompletion) {
    MotionList list;
    auto motion = std::make_shared<game::DelayMotion>();
    motion->setDuration(0.1);
    int completions = 0;
    // The raw pointer avoids a cycle of ownership. The shared pointer that addObject takes is
    // looked up among the list's entries instead.
    motion->setOnComplete([&list, &completions, raw = motion.get()] {
        ++completions;
        if (completions < 3) {
            // The list holds the motion at this point, so the add restarts it in place.
            for (const auto& entry : list.motions()) {
                if (entry.get() == raw) {
                    list.addObject(entry);
                    break;
                }
            }
        }
    });
    list.addObject(motion);
    // Each step of 0.1 s completes the motion once. The first two completions add it again, the
    // third lets it leave, and the last two steps find an empty list.
    for (int i = 0; i < 5; ++i) {
        list.advanceTime(0.1);
    }
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(list.getIsEmpty());
}

TEST(MotionList, DestroyFromACallbackEndsTheWalk) {
    auto list = std::make_unique<MotionList>();
    Log log;
    list->addObject(named(log, "a"));
    auto breaker = std::make_shared<game::DelayMotion>();
    breaker->setDuration(100);
    // The breaker is walked first, so the list is destroyed before the entry a is reached, which
    // is why the log stays empty.
    breaker->setOnUpdate([&] { list->destroy(); });
    list->addObject(breaker);
    list->advanceTime(0.1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(breaker->getIsDestroyed());
    EXPECT_EQ(list->getLength(), 0);
    // A second destroy must be harmless.
    list->destroy();
}

TEST(MotionList, CompletedMotionsLeaveAndKeepTheirState) {
    MotionList list;
    Log log;
    const MotionPtr brief = named(log, "brief", 0.1);
    list.addObject(brief);
    list.advanceTime(0.1);
    EXPECT_TRUE(list.getIsEmpty());
    // Leaving on completion does not destroy the motion or reset it, so its final state can still
    // be read.
    EXPECT_TRUE(brief->getIsComplete());
    EXPECT_FALSE(brief->getIsDestroyed());
}

TEST(MotionList, TargetSetAfterTheAddCountsFromTheNextWalk) {
    MotionList list;
    Log log;
    auto group = std::make_shared<game::GroupMotion>();
    group->setDuration(100);
    list.addObject(group);
    list.addObject(named(log, "other"));
    // The group was added while keyed by itself, so the list has to take up the new key later. The
    // walk below is where that happens.
    group->setObject(&targetB);
    list.advanceTime(0.1);
    // Replaced by a motion of the new key, and found by it.
    list.addObject(compositeOn<game::GroupMotion>(&targetB));
    EXPECT_FALSE(list.contains(group.get()));
    EXPECT_EQ(list.getLength(), 2);
    // Takes out the new group, leaving the motion named other.
    list.removeMotionObject(&targetB);
    EXPECT_EQ(list.getLength(), 1);
}

TEST(MotionList, ManyTargetsReplaceOnlyTheirOwnMotions) {
    MotionList list;
    // Sized once and never resized, because the address of each element is a key.
    std::vector<int> targets(500);
    std::vector<MotionPtr> first;
    for (int& target : targets) {
        first.push_back(numberOn(&target));
        list.addObject(first.back());
        // Same target but another type, so the group stands beside the number motion and each
        // target has two entries.
        list.addObject(compositeOn<game::GroupMotion>(&target));
    }
    // Every other target gets a new number motion: its old one goes, nothing else does.
    for (std::size_t i = 0; i < targets.size(); i += 2) {
        list.addObject(numberOn(&targets[i]));
    }
    // The 250 new number motions replaced one each, so the count is still 500 * 2.
    EXPECT_EQ(list.getLength(), 1000);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(list.contains(first[i].get()), i % 2 == 1) << i;
    }
    for (int& target : targets) {
        // Unlike an add, removal by target ignores the type, so the number motion and the group
        // both go.
        list.removeMotionObject(&target);
    }
    EXPECT_TRUE(list.getIsEmpty());
}

TEST(MotionList, RemoveMotionObjectTakesEveryEntryOfTheTarget) {
    MotionList list;
    const MotionPtr keyed = compositeOn<game::GroupMotion>(&targetA);
    const MotionPtr number = numberOn(&targetA);
    const MotionPtr selfKeyed = std::make_shared<game::GroupMotion>();
    list.addObject(keyed);
    list.addObject(number);
    list.addObject(selfKeyed);
    list.removeMotionObject(&targetA);
    EXPECT_EQ(list.getLength(), 1);
    EXPECT_TRUE(list.contains(selfKeyed.get()));
    // A motion without a set target is removed by passing the motion itself as the key.
    list.removeMotionObject(selfKeyed);
    EXPECT_TRUE(list.getIsEmpty());
}

// Removes the motions of its keys from `list` when it goes, as a display object does.
struct RemovesMotionsWhenReleased {
    MotionList* list = nullptr;
    std::vector<game::MotionKey> keys;
    // Calls back into the list while that list may be in the middle of a removal, so the list must
    // still exist whenever this runs.
    ~RemovesMotionsWhenReleased() {
        for (const game::MotionKey& key : keys) {
            list->removeMotionObject(key);
        }
    }
};

TEST(MotionList, RemoveMotionObjectSurvivesReleasesThatRemoveMore) {
    MotionList list;
    int targetC = 0;
    list.addObject(numberOn(&targetB));
    list.addObject(numberOn(&targetC));
    auto owner = std::make_shared<game::GroupMotion>();
    owner->setObject(&targetA);
    auto remover = std::make_shared<RemovesMotionsWhenReleased>();
    remover->list = &list;
    remover->keys = {&targetB, &targetC};
    // The callback's capture becomes the last reference to the remover, once the local one is
    // dropped, so the remover goes when the owner does.
    owner->setOnUpdate([remover] {});
    remover.reset();
    // Moved in, so that the list's removal is what releases the owner. A handle kept here would
    // delay the release until the test ends.
    list.addObject(std::move(owner));
    ASSERT_EQ(list.getLength(), 3);
    // The owner's release empties the list below the position being walked.
    list.removeMotionObject(&targetA);
    EXPECT_TRUE(list.getIsEmpty());
}

// Adds motions of its own to a list when it is reset, as the list's add does to it.
class AddsWhenReset : public game::DelayMotion {
public:
    MotionList* list = nullptr;
    std::vector<MotionPtr> added;
    // Runs within addObject, after the list has looked for collisions and before it has put this
    // motion in.
    void reset() override {
        game::DelayMotion::reset();
        // Without a list to fill, or after the first fill, this is a plain reset.
        if (list == nullptr) {
            return;
        }
        // The pointer is cleared before the adds, so the motion fills the list a single time.
        MotionList* into = std::exchange(list, nullptr);
        // Enough to make the index grow between the add's look-up and its insert.
        for (int i = 0; i < 200; ++i) {
            // These delays have no target, so each is its own key and none replaces another.
            added.push_back(std::make_shared<game::DelayMotion>());
            into->addObject(added.back());
        }
    }
};

TEST(MotionList, AddStaysConsistentWhenTheMotionsResetAddsMore) {
    MotionList list;
    const MotionPtr before = numberOn(&targetA);
    list.addObject(before);
    auto adding = std::make_shared<AddsWhenReset>();
    adding->list = &list;
    adding->setObject(&targetA);
    // Of another type on the same target: nothing is replaced.
    list.addObject(adding);
    // One motion from before, the 200 added during the reset, and the one being added.
    EXPECT_EQ(list.getLength(), 202);
    EXPECT_TRUE(list.contains(before.get()));
    EXPECT_TRUE(list.contains(adding.get()));
    const std::vector<MotionPtr> order = list.motions();
    ASSERT_EQ(order.size(), 202u);
    EXPECT_EQ(order.front(), before);
    // Its reset ran before it was put in, so the motions added there stand below it.
    EXPECT_EQ(order.back(), adding);
    for (const MotionPtr& motion : adding->added) {
        EXPECT_TRUE(list.contains(motion.get()));
    }
    // Both are filed under the target.
    list.removeMotionObject(&targetA);
    EXPECT_FALSE(list.contains(before.get()));
    EXPECT_FALSE(list.contains(adding.get()));
    for (const MotionPtr& motion : adding->added) {
        // Each of these is its own key, so the removal by target above left them in place.
        list.removeObject(motion);
    }
    EXPECT_TRUE(list.getIsEmpty());
}

TEST(MotionList, ManyMotionsCompletingInOneWalkAllLeave) {
    MotionList list;
    Log log;
    std::vector<MotionPtr> kept;
    for (int i = 0; i < 50; ++i) {
        // Every third one outlasts the walk.
        kept.push_back(named(log, "m", i % 3 == 0 ? 100 : 0.1));
        list.addObject(kept.back());
    }
    list.advanceTime(0.1);
    // The long ones are 0, 3 and so on up to 48, which makes 17. The other 33 complete in the one
    // walk.
    EXPECT_EQ(list.getLength(), 17);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(list.contains(kept[static_cast<std::size_t>(i)].get()), i % 3 == 0) << i;
    }
}

// One motion in two lists, taken out of one of them in each way a list lets go: the other
// list must still find it, walk it and let go of it, and the first must take it back.
struct LeaveCase {
    const char* name;
    // Takes the owning pointer by reference, so that a case can also destroy the whole list.
    std::function<void(std::unique_ptr<MotionList>&, const MotionPtr&)> leave;
};

class MotionInTwoLists : public testing::TestWithParam<std::tuple<LeaveCase, bool>> {};

TEST_P(MotionInTwoLists, LeavingOneLeavesTheOtherIntact) {
    const auto& [leaveCase, leaveFirstAdded] = GetParam();
    auto first = std::make_unique<MotionList>();
    auto second = std::make_unique<MotionList>();
    int key = 0;
    Log log;
    const MotionPtr motion = named(log, "m");
    motion->setObject(&key);
    const MotionPtr other = named(log, "other");
    first->addObject(other);
    first->addObject(motion);
    // The motion is now in both lists under the same key. Adding it to the second must not disturb
    // its entry in the first.
    second->addObject(motion);
    // References to the owning pointers, so a list destroyed by the case shows up as null here.
    auto& leaving = leaveFirstAdded ? first : second;
    auto& staying = leaveFirstAdded ? second : first;
    leaveCase.leave(leaving, motion);
    if (leaving) {
        EXPECT_FALSE(leaving->contains(motion.get()));
    }
    ASSERT_TRUE(staying->contains(motion.get()));
    // Read just before the step, so the check holds whatever time the way out has already put on
    // the motion.
    const double before = motion->getPassedTime();
    staying->advanceTime(0.1);
    EXPECT_DOUBLE_EQ(motion->getPassedTime(), before + 0.1);
    staying->removeObject(motion);
    EXPECT_FALSE(staying->contains(motion.get()));
    // The motion named other went into the first list alone. The staying list is therefore empty
    // if it is the second, and still holds other if it is the first.
    EXPECT_TRUE(staying->getIsEmpty() || staying->contains(other.get()));
    // The case that destroys the list leaves nothing to add to, so a new one takes its place.
    if (!leaving) {
        leaving = std::make_unique<MotionList>();
    }
    leaving->addObject(motion);
    staying->addObject(motion);
    EXPECT_TRUE(leaving->contains(motion.get()));
    EXPECT_TRUE(staying->contains(motion.get()));
    // Removal by key in one list must not take out the entry the other holds under that key.
    leaving->removeMotionObject(&key);
    EXPECT_FALSE(leaving->contains(motion.get()));
    EXPECT_TRUE(staying->contains(motion.get()));
}

INSTANTIATE_TEST_SUITE_P(
    EachWayOut, MotionInTwoLists,
    testing::Combine(
        testing::Values(
            LeaveCase{"removeObject", [](std::unique_ptr<MotionList>& list,
                                         const MotionPtr& motion) { list->removeObject(motion); }},
            LeaveCase{"removeMotionObject",
                      [](std::unique_ptr<MotionList>& list, const MotionPtr& motion) {
                          list->removeMotionObject(motion->getObject());
                      }},
            LeaveCase{"removeAll", [](std::unique_ptr<MotionList>& list,
                                      const MotionPtr&) { list->removeAll(); }},
            LeaveCase{"replaced",
                      [](std::unique_ptr<MotionList>& list, const MotionPtr& motion) {
                          auto rival = std::make_shared<game::DelayMotion>();
                          // Same type and same key, which is what makes the add replace the
                          // motion.
                          rival->setObject(motion->getObject());
                          list->addObject(rival);
                      }},
            LeaveCase{"removedByAnotherMotionMidWalk",
                      [](std::unique_ptr<MotionList>& list, const MotionPtr& motion) {
                          auto remover = std::make_shared<game::DelayMotion>();
                          remover->setDuration(1);
                          MotionList* raw = list.get();
                          remover->setOnUpdate([raw, motion] { raw->removeObject(motion); });
                          list->addObject(remover);
                          // The remover was added last and so is stepped first, taking the motion
                          // out before the walk reaches it.
                          list->advanceTime(0.1);
                          // The remover would otherwise stay and go on removing the motion in
                          // later walks.
                          list->removeObject(remover);
                      }},
            LeaveCase{"listGone",
                      [](std::unique_ptr<MotionList>& list, const MotionPtr&) { list.reset(); }}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<LeaveCase, bool>>& entry) {
        // Each case runs with both values of the flag, so the list's name is added to keep the
        // test names apart.
        return std::string(std::get<0>(entry.param).name) +
               (std::get<1>(entry.param) ? "_FromTheFirstList" : "_FromTheSecondList");
    });

TEST(MotionList, UpdateStepsDeltaTimesFrameSpeedUnlessPaused) {
    MotionList list(30);
    Log log;
    const MotionPtr motion = named(log, "m");
    list.addObject(motion);
    list.setFrameSpeed(2);
    list.update();
    // At 30 frames a second and speed 2, one update steps 1/30 * 2 s.
    EXPECT_DOUBLE_EQ(motion->getPassedTime(), 2.0 / 30.0);
    list.pause();
    list.update();
    EXPECT_DOUBLE_EQ(motion->getPassedTime(), 2.0 / 30.0);
    // Pausing holds back update alone, so an explicit advance still moves the motion.
    list.advanceTime(0.1);
    EXPECT_DOUBLE_EQ(motion->getPassedTime(), 2.0 / 30.0 + 0.1);
}

TEST(MotionList, DestroyDestroysRemainingMotionsOnceLastFirst) {
    MotionList list;
    Log log;
    for (const char* name : {"a", "b"}) {
        auto motion = std::make_shared<game::DelayMotion>();
        motion->setDuration(1);
        motion->setOnDestroy([&log, name] { log.push_back(name); });
        list.addObject(motion);
    }
    list.destroy();
    // Repeated to show that the destroy callbacks do not run again.
    list.destroy();
    EXPECT_EQ(log, (Log{"b", "a"}));
    // A destroyed list takes in no more motions.
    list.addObject(named(log, "after"));
    EXPECT_TRUE(list.getIsEmpty());
}

} // namespace
