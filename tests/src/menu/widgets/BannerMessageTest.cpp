/*
 * Drives banners, a screen flash and a starburst through time by hand and checks where they stand
 * at chosen moments. The banners and the flash move with the motion engine, which run() steps,
 * while the starburst turns with the frame clock, which its test advances itself. Both are handed
 * to the widgets through GlobalServices before each test and taken away after it.
 */
#include "animation/motion/MotionEngine.hpp"
#include "global/GlobalServices.hpp"
#include "menu/StorageNotAvailableMessage.hpp"
#include "menu/widgets/CanNotAffordMessage.hpp"
#include "menu/widgets/ScreenFlash.hpp"
#include "menu/widgets/SelectedStarburst.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Shared under three alias names, so that each widget gets its own test suite name with the same
// set-up.
class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        game::GlobalServices::motionEngine = engine;
        game::GlobalServices::frameClock = clock;
        game::GlobalServices::screenBounds = {0, 0, 800, 500};
    }
    void TearDown() override { game::GlobalServices::reset(); }
    // Advances the engine by `seconds` in frames of 1/60 s.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that falls just below a whole
        // number does not lose one: 0.35 s gives 21 frames, 0.32 s gives 19.2 and so 19.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            engine->advanceTime(1.0 / 60);
        }
    }

    std::shared_ptr<game::MotionEngine> engine = std::make_shared<game::MotionEngine>();
    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
    std::shared_ptr<platform::DisplayObjectContainer> screen =
        std::make_shared<platform::DisplayObjectContainer>();
};

using BannerTest = EngineTest;

TEST_F(BannerTest, SlidesUpWaitsTwoSecondsAndLeavesWithoutDisposing) {
    const auto banner = std::make_shared<game::CanNotAffordMessage>();
    banner->setDisplayContainer(screen);
    banner->animateIn();
    EXPECT_EQ(banner->parent(), screen.get());
    // The slide starts at the bottom edge of the 800 by 500 screen and ends 55 units higher, at
    // 445.
    EXPECT_DOUBLE_EQ(banner->y(), 500);
    run(0.35);
    EXPECT_DOUBLE_EQ(banner->y(), 445);
    // Now 2.25 s after the start and still waiting; the next run ends at 2.7 s, with the banner
    // gone.
    run(1.9);
    EXPECT_DOUBLE_EQ(banner->y(), 445);
    run(0.45);
    EXPECT_DOUBLE_EQ(banner->y(), 500);
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_FALSE(banner->isDisposed());
    // Shown again by its user.
    banner->animateIn();
    EXPECT_EQ(banner->parent(), screen.get());
}

TEST_F(BannerTest, SecondAnimateInRestartsTheSlideAndTheWait) {
    const auto banner = std::make_shared<game::CanNotAffordMessage>();
    banner->setDisplayContainer(screen);
    banner->animateIn();
    run(1.5);
    banner->animateIn();
    // A single object in the engine means that the second call did not leave the first animation
    // running beside the new one.
    EXPECT_EQ(engine->getObjects().getLength(), 1);
    EXPECT_DOUBLE_EQ(banner->y(), 500);
    // This is 3.7 s after the first call, when the first wait would be long over, but only 2.2 s
    // after the second.
    run(2.2);
    EXPECT_DOUBLE_EQ(banner->y(), 445);
    EXPECT_EQ(banner->parent(), screen.get());
}

TEST_F(BannerTest, StorageBannerStaysFifteenSecondsThenDisposesItself) {
    const auto banner = std::make_shared<game::StorageNotAvailableMessage>();
    banner->setDisplayContainer(screen);
    banner->animateIn();
    run(15);
    EXPECT_EQ(banner->parent(), screen.get());
    run(1);
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_TRUE(banner->isDisposed());
}

TEST_F(BannerTest, NewTextStaysCentredOnTheBanner) {
    const auto banner = std::make_shared<game::CanNotAffordMessage>();
    banner->setMessageText("Not Enough Paw Tokens!");
    const auto label = std::dynamic_pointer_cast<platform::TextField>(banner->getChildAt(1));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Not Enough Paw Tokens!");
    EXPECT_DOUBLE_EQ(label->x(), 400);
    EXPECT_DOUBLE_EQ(label->y(), 27.5);
    // With the pivot at half the label's width, x = 400 is the middle of the screen whatever the
    // length of the text.
    EXPECT_DOUBLE_EQ(label->pivotX(), label->width() / 2);
}

using ScreenFlashTest = EngineTest;

TEST_F(ScreenFlashTest, HoldsThroughItsDelayFadesAndIsGoneAfterEightTenths) {
    auto flash = std::make_shared<game::ScreenFlash>();
    flash->setAlpha(0.8);
    screen->addChild(flash);
    flash->animateOut(0.2);
    run(0.15);
    EXPECT_DOUBLE_EQ(flash->alpha(), 0.8);
    run(0.35);
    EXPECT_GT(flash->alpha(), 0);
    EXPECT_LT(flash->alpha(), 0.8);
    EXPECT_EQ(flash->parent(), screen.get());
    // The three runs make 9 + 21 + 19 = 49 frames, about 0.817 s, just past the 0.2 s delay and
    // the fade.
    run(0.32);
    EXPECT_EQ(flash->parent(), nullptr);
    EXPECT_TRUE(flash->isDisposed());
}

using StarburstTest = EngineTest;

TEST_F(StarburstTest, TurnsFourTenthsOfARadianAFrameOnTheStage) {
    const auto stage = std::make_shared<platform::Stage>();
    const auto starburst = std::make_shared<game::SelectedStarburst>();
    stage->addChild(starburst);
    clock->advanceTime(0.5);
    // The two steps differ widely in length yet give 2 x 0.4 = 0.8, because the turn is counted
    // per frame and not per second.
    clock->advanceTime(0.001);
    EXPECT_NEAR(starburst->rotation(), 0.8, 1e-12);
    starburst->removeFromParent();
    // Off the stage a further frame leaves the rotation as it was.
    clock->advanceTime(0.1);
    EXPECT_NEAR(starburst->rotation(), 0.8, 1e-12);
}

} // namespace
