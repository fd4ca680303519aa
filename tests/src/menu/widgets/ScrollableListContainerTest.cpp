/*
 * Feeds touches to a stage and frames to a clock by hand, and checks how a scrolling list answers
 * them. Movement of a touch becomes velocity once the touch has gone more than 30 units; each
 * clock frame then moves the content, shrinks the velocity and pulls content beyond either end
 * back. The list takes its touches from the stage and its frames from the clock in GlobalServices,
 * so both are set before the list is made.
 */
#include "menu/widgets/ScrollableListContainer.hpp"
#include "display/TouchButton.hpp"
#include "global/GlobalServices.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::TouchPhase;

// Rows of 75 units, the way the rewards list lays them out.
class RowList : public game::ScrollableListContainer {
public:
    // Row i lies at 75 * i, counted from 0 on each call, so a second fill needs the old rows
    // removed first. The content height is given explicitly: 20 rows make 1500 units against a
    // visible height of 375.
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
    // Needs a list to dispose of, so a test that drops its own must put another in its place.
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
        // At x = 700 the touch is well to the right of the 300 units wide list, so the list must
        // be listening to the stage and not just to its own area.
        stage->processTouch(1, TouchPhase::Began, 700, fromY);
        for (double y : moves) {
            stage->processTouch(1, TouchPhase::Moved, 700, y);
        }
        // The touch ends where it last moved, so the release adds no movement. The list of moves
        // must not be empty, since its last element is read here.
        stage->processTouch(1, TouchPhase::Ended, 700, *(moves.end() - 1));
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
    std::shared_ptr<RowList> list;
};

// A drag that pans the list is never a tap: not on a button in a row, which moves with
// the finger, nor on one beside the list. Up to 30 units it is still a tap.
TEST_F(ScrollableListTest, ADragThatPansIsNeverATap) {
    const auto buttonAt = [this](platform::DisplayObjectContainer& parent, double x, double y) {
        auto button = std::make_shared<game::TouchButton>();
        button->addChild(std::make_shared<platform::Quad>(100, 50));
        button->setPosition(x, y);
        button->init();
        parent.addChild(button);
        return button;
    };
    const auto inRow = buttonAt(*list->getContainer(), 100, 100); // stage 100..200, 100..150
    const auto beside = buttonAt(*stage, 500, 100);               // stage 500..600, 100..150
    struct Case {
        const char* name;
        double x;
        std::vector<double> ys; // Began, moves, end
        bool tapped;
        bool pans;
    };
    const Case cases[] = {
        {"in a row, 30 and back", 150, {120, 150, 120}, true, false},
        {"in a row, 31 and back", 150, {120, 151, 120}, false, true},
        {"in a row, 100 down", 150, {120, 220, 130}, false, true},
        {"beside the list, 30 and back", 550, {120, 90, 120}, true, false},
        {"beside the list, 31 and back", 550, {120, 89, 120}, false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        int taps = 0;
        const auto& button = row.x < 300 ? inRow : beside;
        button->setOnTapped([&taps] { ++taps; });
        stage->processTouch(1, TouchPhase::Began, row.x, row.ys.front());
        // Each position after the first is sent as a move, the last one too, and the touch then
        // ends there. With 120, 151, 120 the first move passes the limit with 31 units and the
        // second pans by -31.
        for (std::size_t i = 1; i < row.ys.size(); ++i) {
            stage->processTouch(1, TouchPhase::Moved, row.x, row.ys[i]);
        }
        // Read while the finger is still down, before any frame has shrunk it.
        const double velocity = list->getVelocity();
        stage->processTouch(1, TouchPhase::Ended, row.x, row.ys.back());
        EXPECT_EQ(taps, row.tapped ? 1 : 0);
        EXPECT_EQ(velocity != 0, row.pans && row.ys.size() > 2) << "the claimed drag still pans";
        // Two seconds of frames let the momentum die down; then the content goes back to 0, so
        // that the next case finds the button in the row at its original place on the stage.
        frames(120);
        list->setContentY(0);
    }
}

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
    // The move to 269 is 31 units and only starts the pan; the step from 269 to 259 is what
    // counts, giving 0.3 * -10 = -3.
    drag(300, {269, 259});
    EXPECT_DOUBLE_EQ(list->getVelocity(), 0.3 * -10);
}

TEST_F(ScrollableListTest, CoastsWithShrinkingVelocityAndStops) {
    drag(300, {260, 200});
    // The 40 units to 260 start the pan, and the next 60 give 0.3 * -60 = -18.
    EXPECT_DOUBLE_EQ(list->getVelocity(), -18);
    frames(1);
    EXPECT_DOUBLE_EQ(list->contentY(), -18);
    EXPECT_DOUBLE_EQ(list->getVelocity(), -18 * 0.9);
    // Shrinking by a tenth a frame would leave a tiny remainder after 200 frames, so an exact 0
    // means that the list cuts off small velocities.
    frames(200);
    EXPECT_EQ(list->getVelocity(), 0);
    // In all about three times the panned distance.
    EXPECT_NEAR(list->contentY(), -180, 0.2);
}

TEST_F(ScrollableListTest, SpringsBackFromBeyondTheTop) {
    list->setContentY(100);
    frames(1);
    // Each frame leaves a tenth of the overshoot: 100, 10, 1.
    EXPECT_NEAR(list->contentY(), 10, 1e-9);
    frames(1);
    EXPECT_NEAR(list->contentY(), 1, 1e-9);
}

TEST_F(ScrollableListTest, SpringsBackFromBeyondTheEnd) {
    // Scrolling down makes the content's y negative, so the end lies at minus the scroll distance
    // and 100 less is beyond it.
    const double end = -list->getScrollDistance();
    list->setContentY(end - 100);
    frames(1);
    EXPECT_NEAR(list->contentY(), end - 10, 1e-9);
}

TEST_F(ScrollableListTest, ShortListStaysAtItsTop) {
    list->getContainer()->removeChildren();
    // Three rows take 225 of the 375 visible units, so there is nothing to scroll; the drag below
    // pushes the content up and it has to come back to 0.
    list->fill(3);
    EXPECT_EQ(list->getScrollDistance(), 0);
    drag(300, {260, 100});
    frames(200);
    EXPECT_NEAR(list->contentY(), 0, 0.01);
}

TEST_F(ScrollableListTest, ScrollToTheLastItemStopsAtTheEnd) {
    list->scrollToItem("row19");
    // Row 19 starts at 1425, but bringing it to the top would scroll past the end, so the position
    // is held at the limit. Row 2 can reach the top, at -2 * 75, and an unknown name changes
    // nothing.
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
    // The touch still reaches the stage, but the list is no longer on it and must not gather
    // velocity that would move it on its return.
    drag(300, {260, 200});
    EXPECT_EQ(list->getVelocity(), 0);
    stage->addChild(list);
    frames(5);
    EXPECT_EQ(list->contentY(), 0);
}

TEST_F(ScrollableListTest, WithoutAGivenStageItFollowsTheStageItJoins) {
    // The list from SetUp was made with the stage given; this one has to find it by being added.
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
    // There is no expectation here: the test passes if the touches get through the stage with the
    // list gone.
    drag(300, {260, 200});
    // TearDown disposes of the list without a null check.
    list = std::make_shared<RowList>();
}

} // namespace
