#include "utils/NavigationStack.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

class NavigationStackTest : public ::testing::Test {
protected:
    void SetUp() override { NavigationStack::clear(); }
    void TearDown() override { NavigationStack::clear(); }
    std::vector<std::string> calls;
    NavigationStack::Handler record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
};

TEST_F(NavigationStackTest, EmptyStackGivesNothingAndRunsNothing) {
    EXPECT_TRUE(NavigationStack::isEmpty());
    EXPECT_FALSE(NavigationStack::getLast());
    EXPECT_FALSE(NavigationStack::popLast());
    NavigationStack::triggerLast();
    EXPECT_EQ(NavigationStack::getLength(), 0);
}

TEST_F(NavigationStackTest, GetLastLeavesTheHandlerAndPopLastDoesNotCallIt) {
    NavigationStack::addEvent(record("a"));
    NavigationStack::addEvent(record("b"));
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
    int lengthWhileRunning = -1;
    NavigationStack::addEvent(record("bottom"));
    NavigationStack::addEvent([&] {
        lengthWhileRunning = NavigationStack::getLength();
        NavigationStack::addEvent(record("pushed"));
    });
    NavigationStack::triggerLast();
    EXPECT_EQ(lengthWhileRunning, 1);
    EXPECT_EQ(NavigationStack::getLength(), 2);
    NavigationStack::triggerLast();
    EXPECT_EQ(calls, (std::vector<std::string>{"pushed"}));
}

TEST_F(NavigationStackTest, AHandlerMayClearTheStackWhileRunning) {
    NavigationStack::addEvent(record("a"));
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
    NavigationStack::addEvent(record("gone"), std::make_shared<int>(2));
    NavigationStack::triggerLast();
    NavigationStack::triggerLast();
    EXPECT_EQ(calls, (std::vector<std::string>{"live"}));
}

TEST_F(NavigationStackTest, ClearDropsWithoutCalling) {
    NavigationStack::addEvent(record("a"));
    NavigationStack::clear();
    EXPECT_TRUE(NavigationStack::isEmpty());
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace game
