#include "menu/widgets/ScrollableListContainer.hpp"
#include "global/GlobalServices.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::TouchPhase;

// Rows of 75 units, the way the rewards list lays them out.
class RowList : public game::ScrollableListContainer {
public:
    void fill(int rows) {
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<platform::Quad>(300, 75);
            row->setName("row" + std::to_string(i));
            row->setY(75.0 * i);
            addObject(row);
        }
        setContentHeight(75.0 * rows);
        invalidate();
    }
    double contentY() const { return container->y(); }
    void setContentY(double y) { container->setY(y); }
};

class ScrollableListTest : public testing::Test {
protected:
    void SetUp() override {
        game::GlobalServices::nativeStage = stage;
        game::GlobalServices::frameClock = clock;
        list = std::make_shared<RowList>();
        list->setScrollArea(300, 375);
        list->fill(20);
        stage->addChild(list);
    }
    void TearDown() override {
        stage->cancelTouches();
        list->dispose();
        game::GlobalServices::reset();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock->advanceTime(1.0 / 60);
        }
    }
    // A drag somewhere on the screen, outside the list too.
    void drag(double fromY, std::initializer_list<double> moves) {
        stage->processTouch(1, TouchPhase::Began, 700, fromY);
        for (double y : moves) {
            stage->processTouch(1, TouchPhase::Moved, 700, y);
        }
        stage->processTouch(1, TouchPhase::Ended, 700, *(moves.end() - 1));
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
    std::shared_ptr<RowList> list;
};

TEST_F(ScrollableListTest, JoinsTheFrameClockOnlyWhileOnTheStage) {
    EXPECT_TRUE(clock->contains(list.get()));
    list->removeFromParent();
    EXPECT_FALSE(clock->contains(list.get()));
    stage->addChild(list);
    EXPECT_TRUE(clock->contains(list.get()));
}

TEST_F(ScrollableListTest, PansOnlyPastThirtyUnitsAndCountsOnlyLaterMovement) {
    drag(300, {270});
    EXPECT_EQ(list->getVelocity(), 0);
    drag(300, {269, 259});
    EXPECT_DOUBLE_EQ(list->getVelocity(), 0.3 * -10);
}

TEST_F(ScrollableListTest, CoastsWithShrinkingVelocityAndStops) {
    drag(300, {260, 200});
    EXPECT_DOUBLE_EQ(list->getVelocity(), -18);
    frames(1);
    EXPECT_DOUBLE_EQ(list->contentY(), -18);
    EXPECT_DOUBLE_EQ(list->getVelocity(), -18 * 0.9);
    frames(200);
    EXPECT_EQ(list->getVelocity(), 0);
    // In all about three times the panned distance.
    EXPECT_NEAR(list->contentY(), -180, 0.2);
}

TEST_F(ScrollableListTest, SpringsBackFromBeyondTheTop) {
    list->setContentY(100);
    frames(1);
    EXPECT_NEAR(list->contentY(), 10, 1e-9);
    frames(1);
    EXPECT_NEAR(list->contentY(), 1, 1e-9);
}

TEST_F(ScrollableListTest, SpringsBackFromBeyondTheEnd) {
    const double end = -list->getScrollDistance();
    list->setContentY(end - 100);
    frames(1);
    EXPECT_NEAR(list->contentY(), end - 10, 1e-9);
}

TEST_F(ScrollableListTest, ShortListStaysAtItsTop) {
    list->getContainer()->removeChildren();
    list->fill(3);
    EXPECT_EQ(list->getScrollDistance(), 0);
    drag(300, {260, 100});
    frames(200);
    EXPECT_NEAR(list->contentY(), 0, 0.01);
}

TEST_F(ScrollableListTest, ScrollToTheLastItemStopsAtTheEnd) {
    list->scrollToItem("row19");
    EXPECT_DOUBLE_EQ(list->contentY(), -list->getScrollDistance());
    list->scrollToItem("row2");
    EXPECT_DOUBLE_EQ(list->contentY(), -150);
    list->scrollToItem("nothing");
    EXPECT_DOUBLE_EQ(list->contentY(), -150);
}

TEST_F(ScrollableListTest, OffTheStageItTakesNoDragsAndKeepsNoMomentum) {
    drag(300, {260, 200});
    list->removeFromParent();
    EXPECT_EQ(list->getVelocity(), 0);
    drag(300, {260, 200});
    EXPECT_EQ(list->getVelocity(), 0);
    stage->addChild(list);
    frames(5);
    EXPECT_EQ(list->contentY(), 0);
}

TEST_F(ScrollableListTest, WithoutAGivenStageItFollowsTheStageItJoins) {
    game::GlobalServices::nativeStage.reset();
    const auto other = std::make_shared<RowList>();
    other->setScrollArea(300, 375);
    other->fill(20);
    stage->addChild(other);
    drag(300, {260, 200});
    EXPECT_DOUBLE_EQ(other->getVelocity(), -18);
    other->dispose();
}

TEST_F(ScrollableListTest, DestroyedListLeavesTheStageListenerBehindSafely) {
    list->removeFromParent();
    list.reset();
    drag(300, {260, 200});
    list = std::make_shared<RowList>();
}

} // namespace
