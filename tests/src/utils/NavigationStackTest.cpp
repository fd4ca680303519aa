/*
 * Exercises the stack of "back" handlers: pushing, looking at, popping and triggering the last
 * one, and the ways an entry leaves without being run. Recording handlers append their name to the
 * fixture's list, so a test can tell which ones ran and in what order. Entries can be tied to an
 * owner, to a display object or to a token, and the later tests check that each tie takes off its
 * own entry and leaves the others.
 */
#include "utils/NavigationStack.hpp"

#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

class NavigationStackTest : public ::testing::Test {
protected:
    // The stack is static and outlives each test, so it is emptied on both sides. Afterwards it
    // matters too, because recorded handlers point into this fixture.
    void SetUp() override { NavigationStack::clear(); }
    void TearDown() override { NavigationStack::clear(); }
    std::vector<std::string> calls;
    NavigationStack::Handler record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
};

TEST_F(NavigationStackTest, EmptyStackGivesNothingAndRunsNothing) {
    EXPECT_TRUE(NavigationStack::isEmpty());
    // With no entry the returned handler is empty and converts to false, so a caller has to test
    // it before calling it.
    EXPECT_FALSE(NavigationStack::getLast());
    EXPECT_FALSE(NavigationStack::popLast());
    NavigationStack::triggerLast();
    EXPECT_EQ(NavigationStack::getLength(), 0);
}

TEST_F(NavigationStackTest, GetLastLeavesTheHandlerAndPopLastDoesNotCallIt) {
    NavigationStack::addEvent(record("a"));
    NavigationStack::addEvent(record("b"));
    // Calling through getLast() twice runs "b" twice, as the entry stays where it is.
    NavigationStack::getLast()();
    NavigationStack::getLast()();
    EXPECT_EQ(NavigationStack::getLength(), 2);
    auto popped = NavigationStack::popLast();
    EXPECT_EQ(NavigationStack::getLength(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "b"}));
    popped();
    EXPECT_EQ(calls.back(), "b");
}

TEST_F(NavigationStackTest, TriggerLastRemovesBeforeCallingSoPushesStay) {
    // No length can be -1, so a handler that never ran is told apart from one that saw an empty
    // stack.
    int lengthWhileRunning = -1;
    NavigationStack::addEvent(record("bottom"));
    NavigationStack::addEvent([&] {
        lengthWhileRunning = NavigationStack::getLength();
        NavigationStack::addEvent(record("pushed"));
    });
    NavigationStack::triggerLast();
    // Only "bottom" is left while the handler runs; its own entry is already off. The entry it
    // pushes therefore lands on top and is the next to be triggered.
    EXPECT_EQ(lengthWhileRunning, 1);
    EXPECT_EQ(NavigationStack::getLength(), 2);
    NavigationStack::triggerLast();
    EXPECT_EQ(calls, (std::vector<std::string>{"pushed"}));
}

TEST_F(NavigationStackTest, AHandlerMayClearTheStackWhileRunning) {
    NavigationStack::addEvent(record("a"));
    // The running handler has left the stack before it is called, so clearing drops only "a",
    // which never runs.
    NavigationStack::addEvent([] { NavigationStack::clear(); });
    NavigationStack::triggerLast();
    EXPECT_TRUE(NavigationStack::isEmpty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(NavigationStackTest, TheSameHandlerPushedTwiceRunsTwice) {
    auto handler = record("same");
    NavigationStack::addEvent(handler);
    NavigationStack::addEvent(handler);
    NavigationStack::triggerLast();
    NavigationStack::triggerLast();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(NavigationStack::isEmpty());
}

TEST_F(NavigationStackTest, AHandlerWhoseScreenIsGoneDoesNothing) {
    auto screen = std::make_shared<int>(1);
    NavigationStack::addEvent(record("live"), screen);
    // The temporary owner dies at the end of this statement, while screen keeps the first entry's
    // owner alive to the end of the test.
    NavigationStack::addEvent(record("gone"), std::make_shared<int>(2));
    NavigationStack::triggerLast();
    NavigationStack::triggerLast();
    EXPECT_EQ(calls, (std::vector<std::string>{"live"}));
}

TEST_F(NavigationStackTest, AnEntryWhoseOwnerIsGoneLeavesTheStack) {
    auto owner = std::make_shared<int>(1);
    NavigationStack::addEvent(record("beneath"));
    NavigationStack::addEvent(record("owned"), owner);
    ASSERT_EQ(NavigationStack::getLength(), 2);
    owner.reset();
    // The length drops as soon as the owner is gone, with no trigger in between.
    EXPECT_EQ(NavigationStack::getLength(), 1);
    NavigationStack::triggerLast();
    EXPECT_EQ(calls, (std::vector<std::string>{"beneath"})) << "the first back runs what is left";
}

// A token takes its own entry off wherever it lies, and only its own: once the entry has
// been run or cleared away, dropping the token touches nothing.
TEST_F(NavigationStackTest, ATokenTakesOnlyItsOwnEntryOff) {
    // Each case starts with "bottom", "middle" and "top", where the token holds "middle". The
    // before step runs ahead of the token's reset, and left names what still runs afterwards,
    // topmost first.
    const struct {
        const char* name;
        std::function<void(NavigationEntry&)> before;
        std::vector<std::string> left;
    } cases[] = {
        {"under a later entry", [](NavigationEntry&) {}, {"top", "bottom"}},
        {"already run",
         [](NavigationEntry&) {
             NavigationStack::popLast(); // "top"
             NavigationStack::triggerLast();
             // The new entry takes the place "middle" had, so a token that went by position would
             // wrongly take it off. It logs nothing and shows up as "" in the result.
             NavigationStack::addEvent([] {});
         },
         {"", "bottom"}},
        {"moved into another token",
         [](NavigationEntry& entry) {
             // The other token dies at the end of this handler and takes "middle" off with it; the
             // reset of the emptied one then has nothing to do.
             NavigationEntry other = std::move(entry);
             EXPECT_FALSE(entry.onStack());
             EXPECT_TRUE(other.onStack());
         },
         {"top", "bottom"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavigationStack::clear();
        calls.clear();
        NavigationStack::addEvent(record("bottom"));
        NavigationEntry entry = NavigationStack::push(record("middle"));
        NavigationStack::addEvent(record("top"));
        c.before(entry);
        entry.reset();
        EXPECT_FALSE(entry.onStack());
        std::vector<std::string> ran;
        while (!NavigationStack::isEmpty()) {
            // Emptied before each trigger, so a handler that logs nothing gives "" and not the
            // name of the one before.
            calls.clear();
            NavigationStack::triggerLast();
            ran.push_back(calls.empty() ? "" : calls.back());
        }
        EXPECT_EQ(ran, c.left);
    }
}

TEST_F(NavigationStackTest, AScreensEntryGoesWithTheScreenHoweverItGoes) {
    for (const bool disposed : {true, false}) {
        SCOPED_TRACE(disposed ? "disposed" : "dropped");
        NavigationStack::addEvent(record("beneath"));
        auto screen = std::make_shared<platform::Quad>(10, 10);
        NavigationStack::addEventFor(*screen, record("screen"));
        ASSERT_EQ(NavigationStack::getLength(), 2);
        if (disposed) {
            screen->dispose();
        }
        screen.reset();
        // In the disposed round the screen is both disposed and dropped, and still just one entry
        // goes: "beneath" stays.
        EXPECT_EQ(NavigationStack::getLength(), 1);
        NavigationStack::clear();
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(NavigationStackTest, ClearDropsWithoutCalling) {
    NavigationStack::addEvent(record("a"));
    NavigationStack::clear();
    EXPECT_TRUE(NavigationStack::isEmpty());
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace game
