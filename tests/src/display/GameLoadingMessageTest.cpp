/*
 * Checks a loading cover whose bar creeps towards its progress value and a reward message with a
 * turning spinner, both stepped by the global frame clock. The fixture installs its own clock
 * before a test makes either object, so they move only when frames() is called. The bar runs
 * between start() and stop(), the spinner while its message is on the stage, and dispose() must
 * leave nothing on the clock.
 */
#include "display/GameLoadingMessage.hpp"
#include "display/EarnRewardLoadingMessage.hpp"
#include "global/GlobalServices.hpp"
#include "messages/Spinner.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

class FrameClockTest : public testing::Test {
protected:
    void SetUp() override { game::GlobalServices::frameClock = clock; }
    void TearDown() override { game::GlobalServices::reset(); }
    void frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            clock->advanceTime(seconds);
        }
    }

    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
};

using GameLoadingMessageTest = FrameClockTest;

TEST_F(GameLoadingMessageTest, BarClosesATenthOfTheGapEachFrameWhateverTheFrameTime) {
    const auto cover = std::make_shared<game::GameLoadingMessage>();
    cover->start();
    cover->setProgressValue(1);
    frames(1, 0.5);
    EXPECT_NEAR(cover->getBarValue(), 0.1, 1e-12);
    frames(1, 0.001);
    // The remaining gap is 0.9, and a tenth of it is 0.09, so the bar goes from 0.1 to 0.19
    // although this frame is 500 times shorter.
    EXPECT_NEAR(cover->getBarValue(), 0.19, 1e-12);
    frames(8);
    // Each frame leaves 0.9 of the gap. After ten frames 0.9^10, about 0.349, is left.
    EXPECT_NEAR(cover->getBarValue(), 1 - std::pow(0.9, 10), 1e-12);
    EXPECT_NEAR(cover->getBarValue(), 0.65, 0.01);
}

TEST_F(GameLoadingMessageTest, BarMovesOnlyBetweenStartAndStop) {
    const auto cover = std::make_shared<game::GameLoadingMessage>();
    cover->setProgressValue(0.5);
    frames(3);
    EXPECT_EQ(cover->getBarValue(), 0);
    cover->start();
    // A second start must not put the cover on the clock twice: one frame would then give 0.095
    // and not 0.05.
    cover->start();
    frames(1);
    EXPECT_NEAR(cover->getBarValue(), 0.05, 1e-12);
    cover->stop();
    frames(3);
    EXPECT_NEAR(cover->getBarValue(), 0.05, 1e-12);
    cover->start();
    cover->dispose();
    EXPECT_EQ(clock->size(), 0u);
}

TEST_F(GameLoadingMessageTest, CaptionKeepsItsTextAndCentreAfterAChange) {
    const auto cover = std::make_shared<game::GameLoadingMessage>();
    EXPECT_EQ(cover->getCaption()->text(), "LOADING");
    cover->setLoadingText("");
    EXPECT_EQ(cover->getCaption()->text(), "");
    // A new text changes the width, so x has to move for the centre to stay at 400.
    EXPECT_NEAR(cover->getCaption()->x() + cover->getCaption()->width() / 2, 400, 1e-9);
}

using SpinnerTest = FrameClockTest;

TEST_F(SpinnerTest, TurnsThirteenDegreesAFrameOnlyWhileOnTheStage) {
    const auto stage = std::make_shared<platform::Stage>();
    const auto message =
        std::make_shared<game::EarnRewardLoadingMessage>(std::make_shared<game::Spinner>());
    const auto& spinner = message->getSpinner();
    EXPECT_DOUBLE_EQ(spinner->x(), 400);
    frames(2);
    EXPECT_EQ(spinner->rotation(), 0);
    stage->addChild(message);
    frames(2, 1.0);
    // Two frames turn it 2 x 13 = 26 degrees even at a second each; rotation() is in radians.
    EXPECT_NEAR(spinner->rotation(), 26 * std::numbers::pi / 180, 1e-12);
    message->removeFromParent();
    frames(2);
    EXPECT_NEAR(spinner->rotation(), 26 * std::numbers::pi / 180, 1e-12);
    // Back on the stage, the spinner runs again, so dispose() has something to take off the clock.
    stage->addChild(message);
    message->dispose();
    EXPECT_EQ(clock->size(), 0u);
}

} // namespace
