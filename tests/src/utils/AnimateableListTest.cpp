/*
 * Checks how an animation list walks its entries when one is held twice, added late or removed in
 * the middle of a walk. Each step writes its name into a log the fixture owns and then runs an
 * optional hook. The log therefore gives the exact order of the advances, and the hook is where a
 * test changes the list while it is being walked.
 */
#include "utils/AnimateableList.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game {
namespace {

struct Step : platform::Animatable {
    Step(std::string n, std::vector<std::string>& sink) : name(std::move(n)), log(sink) {}
    void advanceTime(double) override {
        log.push_back(name);
        if (onAdvance) {
            onAdvance();
        }
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> onAdvance;
};

class AnimateableListTest : public ::testing::Test {
protected:
    std::shared_ptr<Step> make(const char* name) { return std::make_shared<Step>(name, log); }
    std::vector<std::string> log;
    AnimateableList list;
};

TEST_F(AnimateableListTest, AnObjectHeldTwiceAdvancesTwice) {
    auto a = make("a");
    list.add(a);
    list.add(a);
    list.advanceTime(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
    // One removal takes off one of the two entries, and removing an object the list does not hold
    // changes nothing.
    list.remove(a.get());
    EXPECT_EQ(list.objects.size(), 1u);
    list.remove(make("stranger"));
    EXPECT_EQ(list.objects.size(), 1u);
}

TEST_F(AnimateableListTest, EntriesAddedDuringTheWalkAreReachedInIt) {
    auto a = make("a");
    auto late = make("late");
    a->onAdvance = [&] {
        if (list.objects.size() == 1) {
            list.add(late);
        }
    };
    list.add(a);
    list.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

TEST_F(AnimateableListTest, AnEntryThatRemovesItselfDoesNotMakeTheWalkSkipTheNext) {
    auto a = make("a");
    auto b = make("b");
    auto c = make("c");
    std::weak_ptr<Step> weakA = a;
    // The hook goes through the weak pointer because a is already empty when the walk runs.
    a->onAdvance = [&] { list.remove(weakA.lock().get()); };
    list.add(a);
    list.add(b);
    list.add(c);
    a.reset(); // the list holds the last reference while a removes itself
    list.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(weakA.expired());
}

TEST_F(AnimateableListTest, AnEntryThatRemovesAnEarlierOneIsNotAdvancedAgain) {
    auto a = make("a");
    auto b = make("b");
    auto c = make("c");
    // Removing a moves b from index 1 to 0 and c from 2 to 1, so the log must show neither b twice
    // nor c left out.
    b->onAdvance = [&] { list.remove(a.get()); };
    list.add(a);
    list.add(b);
    list.add(c);
    list.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace
} // namespace game
