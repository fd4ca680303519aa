/*
 * Exercises event dispatch on display objects: bubbling through a tree, changes to the listener
 * list during a dispatch, payloads, stage arrival and departure, and key events. A typical test
 * builds a small tree, attaches lambdas that write into locals captured by reference, triggers one
 * action, and compares the exact sequence recorded. The stage tests route this through
 * StageEventLog, whose signed lines show both the kind and the order of the events. Where a test
 * dispatches twice, the record is cleared in between or the counter carries on, so expected values
 * depend on the order of the steps.
 */
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

TEST(EventTest, BubblingEventsReachAncestorsInOrder) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto middle = std::make_shared<DisplayObjectContainer>();
    auto leaf = std::make_shared<Quad>(1, 1);
    root->addChild(middle);
    middle->addChild(leaf);
    std::vector<std::string> heard;
    // While the event climbs, target stays the leaf that sent it and currentTarget changes to the
    // object whose listener is running, so here the two must differ.
    root->addEventListener("custom", [&](Event& e) {
        heard.push_back("root");
        EXPECT_EQ(e.target(), leaf.get());
        EXPECT_EQ(e.currentTarget(), root.get());
    });
    middle->addEventListener("custom", [&](Event&) { heard.push_back("middle"); });
    leaf->addEventListener("custom", [&](Event&) { heard.push_back("leaf"); });

    leaf->dispatchEventWith("custom", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf", "middle", "root"}));

    heard.clear();
    // With bubbling off, the same listeners on middle and root stay silent although the tree is
    // unchanged.
    leaf->dispatchEventWith("custom", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf"}));
}

TEST(EventTest, StopPropagationEndsTheTravel) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto leaf = std::make_shared<Quad>(1, 1);
    root->addChild(leaf);
    // Two counters separate two effects of the one call: rootHeard shows that the climb to the
    // parent ends, secondHeard that later listeners on the same object are skipped too.
    int rootHeard = 0, secondHeard = 0;
    root->addEventListener("e", [&](Event&) { ++rootHeard; });
    leaf->addEventListener("e", [&](Event& e) { e.stopImmediatePropagation(); });
    leaf->addEventListener("e", [&](Event&) { ++secondHeard; });
    leaf->dispatchEventWith("e", true);
    EXPECT_EQ(rootHeard, 0);
    EXPECT_EQ(secondHeard, 0);
}

TEST(EventTest, ListenersMayChangeTheListWhileItRuns) {
    Quad target(1, 1);
    std::vector<int> calls;
    // Declared ahead of the first listener because that lambda captures it by reference; the real
    // id is assigned after both registrations and before the first dispatch.
    ListenerId second = 0;
    target.addEventListener("e", [&](Event&) {
        calls.push_back(1);
        target.removeEventListener(second);
        target.addEventListener("e", [&](Event&) { calls.push_back(3); });
    });
    second = target.addEventListener("e", [&](Event&) { calls.push_back(2); });
    // Listener 1 removes listener 2 before its turn, and the listener it adds has to wait for the
    // next dispatch, so the record is just 1.
    target.dispatchEventWith("e");
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // Listener 1 runs again, removes an id that is already gone and adds a second copy of listener
    // 3. That copy waits as well, so 3 appears once and not twice.
    target.dispatchEventWith("e");
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

// A listener that throws ends the dispatch cleanly: listeners removed afterwards are
// dropped at once rather than kept as empty slots for good.
TEST(EventTest, AThrowingListenerLeavesADispatcherThatStillCompacts) {
    Quad target(1, 1);
    const ListenerId failing =
        target.addEventListener("e", [](Event&) { throw std::runtime_error("listener failed"); });
    // The exception passes through dispatchEventWith to the caller, which makes this the one way
    // out of the dispatch that skips its normal end.
    EXPECT_THROW(target.dispatchEventWith("e"), std::runtime_error);
    target.removeEventListener(failing);
    // If the dispatcher still believed a dispatch was running, these removals would leave their
    // slots behind and the count below would be near 1000 instead of 0.
    for (int i = 0; i < 1000; ++i) {
        target.removeEventListener(target.addEventListener("e", [](Event&) {}));
    }
    EXPECT_EQ(target.heldListenerSlots(), 0u);
    int calls = 0;
    target.addEventListener("e", [&](Event&) { ++calls; });
    target.dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, DataTravelsWithTheEvent) {
    Quad target(1, 1);
    int seen = 0;
    // any_cast needs the exact stored type, so the payload must be passed as an int; a long or a
    // double would make it throw std::bad_any_cast.
    target.addEventListener("n", [&](Event& e) { seen = std::any_cast<int>(e.data()); });
    target.dispatchEventWith("n", false, 42);
    EXPECT_EQ(seen, 42);
    EXPECT_TRUE(target.hasEventListener("n"));
    target.removeEventListeners("n");
    EXPECT_FALSE(target.hasEventListener("n"));
}

// Records addedToStage / removedFromStage on every object of a small tree.
struct StageEventLog {
    std::vector<std::string> lines;
    // The name is copied into the listeners but the log is captured as a bare this, so the log
    // must not move or be destroyed while a watched object can still send these events.
    void watch(DisplayObject& object, const std::string& name) {
        object.addEventListener(Event::ADDED_TO_STAGE,
                                [this, name](Event&) { lines.push_back("+" + name); });
        object.addEventListener(Event::REMOVED_FROM_STAGE,
                                [this, name](Event&) { lines.push_back("-" + name); });
    }
};

TEST(StageEventsTest, ReachEveryDescendantOnAddAndRemove) {
    auto stage = std::make_shared<Stage>();
    auto branch = std::make_shared<DisplayObjectContainer>();
    auto inner = std::make_shared<DisplayObjectContainer>();
    auto leaf = std::make_shared<Quad>(1, 1);
    branch->addChild(inner);
    inner->addChild(leaf);
    StageEventLog log;
    log.watch(*branch, "branch");
    log.watch(*inner, "inner");
    log.watch(*leaf, "leaf");

    // One addChild at the top notifies the whole subtree, parents before children; the objects
    // below branch were joined to it earlier and are not added again.
    stage->addChild(branch);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"+branch", "+inner", "+leaf"}));
    EXPECT_EQ(leaf->stage(), stage.get());

    log.lines.clear();
    // Departure is reported in the same parent-first order as arrival, not in reverse.
    branch->removeFromParent();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"-branch", "-inner", "-leaf"}));
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST(StageEventsTest, ReparentingOffStageSendsNothingAndOnStageSendsBoth) {
    auto stage = std::make_shared<Stage>();
    auto left = std::make_shared<DisplayObjectContainer>();
    auto right = std::make_shared<DisplayObjectContainer>();
    auto offStage = std::make_shared<DisplayObjectContainer>();
    auto leaf = std::make_shared<Quad>(1, 1);
    stage->addChild(left);
    stage->addChild(right);
    StageEventLog log;
    log.watch(*leaf, "leaf");

    // This parent has no stage above it, so gaining a parent alone is not an arrival.
    offStage->addChild(leaf);
    EXPECT_TRUE(log.lines.empty());
    left->addChild(leaf);
    // The leaf still belongs to left here. Adding it to right takes it out of left first, which
    // yields the "-leaf" and then the second "+leaf".
    right->addChild(leaf);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"+leaf", "-leaf", "+leaf"}));
}

TEST(StageEventsTest, RemovedFromStageIsSentWhileStillOnStage) {
    auto stage = std::make_shared<Stage>();
    auto leaf = std::make_shared<Quad>(1, 1);
    stage->addChild(leaf);
    bool wasOnStage = false;
    // The event goes out before the link to the stage is cut, so a listener can still use stage()
    // for its own clean-up; sent later, it would find null.
    leaf->addEventListener(Event::REMOVED_FROM_STAGE,
                           [&](Event&) { wasOnStage = leaf->stage() != nullptr; });
    stage->removeChild(leaf);
    EXPECT_TRUE(wasOnStage);
}

TEST(StageEventsTest, ObjectsTakenOffTheStageMeanwhileHearNoAddedToStage) {
    auto stage = std::make_shared<Stage>();
    auto branch = std::make_shared<DisplayObjectContainer>();
    auto first = std::make_shared<Quad>(1, 1);
    auto second = std::make_shared<Quad>(1, 1);
    branch->addChild(first);
    branch->addChild(second);
    StageEventLog log;
    // The log is attached before the listener that removes the sibling, so "+first" is written
    // before "-second".
    log.watch(*first, "first");
    log.watch(*second, "second");
    // The first child, on arriving, takes its sibling away before that one hears of it.
    first->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { second->removeFromParent(); });
    // The branch is already on the stage when first hears of it, so taking second away counts as a
    // real departure and is logged as such. The walk must then pass over second, or a "+second"
    // would follow for an object with no stage.
    stage->addChild(branch);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"+first", "-second"}));
    EXPECT_EQ(second->stage(), nullptr);
}

TEST(StageTest, KeyDownCarriesTheCodeAndCanBePrevented) {
    auto stage = std::make_shared<Stage>();
    int code = 0;
    // The static_cast is unchecked and relies on KEY_DOWN events from dispatchKeyDown being
    // KeyboardEvent objects.
    const ListenerId id = stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        code = static_cast<KeyboardEvent&>(e).keyCode();
        if (code == 16777238) {
            e.preventDefault();
        }
    });
    // The return value tells whether a listener prevented the default: false for 32, which the
    // listener merely records, and true for 16777238.
    EXPECT_FALSE(stage->dispatchKeyDown(32));
    EXPECT_EQ(code, 32);
    EXPECT_TRUE(stage->dispatchKeyDown(16777238));
    stage->removeEventListener(id);
}

} // namespace
