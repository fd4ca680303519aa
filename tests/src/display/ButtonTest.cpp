/*
 * Drives image, touch and toggle buttons with simulated touches on a stage and compares the
 * outcome with one log of callbacks and sound lookups. The stage turns touches into button
 * callbacks, and the button asks GameAudio for sounds and puts its press, release and pulse
 * motions on the motion engine. Those motions advance when a test calls frames(). The engine and
 * the audio setup are global, so they are installed before the button is made and taken out after
 * each test.
 */
#include "GameAudio.hpp"
#include "animation/motion/MotionEngine.hpp"
#include "display/ImageButton.hpp"
#include "display/ToggleButton.hpp"
#include "global/GlobalServices.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::TouchPhase;
using Log = std::vector<std::string>;

class ButtonTest : public testing::Test {
protected:
    void SetUp() override {
        game::GlobalServices::motionEngine = engine;
        // The buttons' sounds go through the game's audio, which looks each one up by name.
        game::GameAudio::Setup audio;
        // Returning no sound keeps the test silent, while the logged name fixes where each sound
        // falls among the callbacks.
        audio.findSound = [this](const std::string& name) {
            log.push_back("sound " + name);
            return std::shared_ptr<platform::Sound>();
        };
        game::GameAudio::configure(std::move(audio));
        button = makeButton();
    }
    // Cancelling can end a press, which logs and starts a release motion, so it must run while the
    // audio setup and the engine are still in place.
    void TearDown() override {
        // A live touch that began on the bare stage holds the stage itself.
        stage->cancelTouches();
        game::GameAudio::configure({});
        game::GlobalServices::reset();
    }

    // A 100 x 40 picture centred on (400, 250): its content spans x 350..450.
    std::shared_ptr<game::ImageButton> makeButton() {
        auto made = std::make_shared<game::ImageButton>(renderer.createTexture(100, 40, nullptr));
        made->setPosition(400, 250);
        stage->addChild(made);
        made->setOnTouchStart([this] { log.push_back("start"); });
        made->setOnTapped([this] { log.push_back("tap"); });
        made->setOnTouchEnd([this] { log.push_back("end"); });
        return made;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine->advanceTime(1.0 / 60);
        }
    }
    // One whole touch with id 1. The start point decides whether the button owns the touch, the
    // end point whether it counts as a tap.
    void tap(double fromX, double fromY, double toX, double toY) {
        stage->processTouch(1, TouchPhase::Began, fromX, fromY);
        stage->processTouch(1, TouchPhase::Moved, toX, toY);
        stage->processTouch(1, TouchPhase::Ended, toX, toY);
    }

    platform::NullRenderer renderer;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<game::MotionEngine> engine = std::make_shared<game::MotionEngine>();
    std::shared_ptr<game::ImageButton> button;
    Log log;
};

struct EndCase {
    const char* name;
    double endX;
    double endY;
    Log expected;
};

// Each end case gets a fresh button and an empty log, because SetUp runs once per parameter.
class ButtonTapByEnd : public ButtonTest, public testing::WithParamInterface<EndCase> {};

TEST_P(ButtonTapByEnd, TapsOnlyInsideTheGrownRectangle) {
    tap(400, 250, GetParam().endX, GetParam().endY);
    EXPECT_EQ(log, GetParam().expected);
}

// The order is part of the contract: the start callback comes before the rollover sound, the tap
// callback before the press sound, and the end callback last. A miss is the same sequence without
// the two tap entries.
const Log TAPPED{"start", "sound sfx_buttonRollover", "tap", "sound sfx_btnPress", "end"};
const Log MISSED{"start", "sound sfx_buttonRollover", "end"};

// The content spans x 350 to 450 and y 230 to 270. Ends at x 460 and y 220 lie 10 units outside
// and still tap, while x 470 lies 20 outside and misses, so the grown edge is somewhere between 10
// and 20 units out.
INSTANTIATE_TEST_SUITE_P(Ends, ButtonTapByEnd,
                         testing::Values(EndCase{"OnTheContent", 420, 260, TAPPED},
                                         EndCase{"TenOutsideRight", 460, 250, TAPPED},
                                         EndCase{"TenAbove", 400, 220, TAPPED},
                                         EndCase{"TwentyOutsideRight", 470, 250, MISSED},
                                         EndCase{"FarAway", 10, 10, MISSED}),
                         [](const testing::TestParamInfo<EndCase>& param) {
                             // This text becomes part of the test's name, so the case names may
                             // hold only letters, digits and underscores and must differ from each
                             // other.
                             return std::string(param.param.name);
                         });

TEST_F(ButtonTest, TouchThatStartedElsewhereDoesNothing) {
    // The touch begins off the button, so moving onto it and lifting there gives the button no
    // callback at all.
    tap(100, 100, 400, 250);
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, DisabledButtonIsUntouchableAtThirtyPercent) {
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->alpha(), 0.3);
    tap(400, 250, 400, 250);
    EXPECT_TRUE(log.empty());
    // An empty engine shows that the ignored touch did not start a press motion either.
    EXPECT_TRUE(engine->getObjects().getIsEmpty());
    button->setEnabled(true);
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    tap(400, 250, 400, 250);
    EXPECT_EQ(log, TAPPED);
}

TEST_F(ButtonTest, PressSettlesAtNinetyFivePercentOfItsScaleAndReleaseReturns) {
    button->setScale(0.8);
    stage->processTouch(1, TouchPhase::Began, 400, 250);
    frames(30);
    // The press works relative to the button's own scale: 0.8 x 0.95 = 0.76. Thirty frames are
    // half a second, enough for each motion to settle.
    EXPECT_NEAR(button->scaleX(), 0.76, 1e-9);
    EXPECT_EQ(button->getTintValue(), game::DefaultButton::PRESSED_TINT);
    stage->processTouch(1, TouchPhase::Ended, 400, 250);
    frames(30);
    EXPECT_NEAR(button->scaleX(), 0.8, 1e-9);
    EXPECT_EQ(button->getTintValue(), game::DefaultButton::NO_TINT);
}

TEST_F(ButtonTest, SecondPressStopsTheReleaseAndStartsWhereItStood) {
    stage->processTouch(1, TouchPhase::Began, 400, 250);
    frames(30);
    stage->processTouch(1, TouchPhase::Ended, 400, 250);
    // Three frames are 0.05 seconds, so the second press arrives before the release has had its
    // full run.
    frames(3);
    const double midScale = button->scaleX();
    stage->processTouch(2, TouchPhase::Began, 400, 250);
    // One motion means that the press replaced the release. With both on the engine, two motions
    // would write the same scale.
    EXPECT_EQ(engine->getObjects().getLength(), 1);
    frames(1);
    // A single frame may move the scale only slightly from where it stood; a jump to the full or
    // the pressed scale first would show here.
    EXPECT_NEAR(button->scaleX(), midScale, 0.01);
}

// Taken away under a resting finger (its screen torn down, Home), the button ends the
// touch where the finger last was, but nobody lifted a finger on it: no tap.
TEST_F(ButtonTest, RemovalWhileTouchedEndsTheTouchWhereTheFingerLastWasWithoutATap) {
    stage->processTouch(1, TouchPhase::Began, 400, 250);
    // x 455 is 5 units outside the content but inside the grown rectangle, so by position alone
    // this end would count as a tap.
    stage->processTouch(1, TouchPhase::Moved, 455, 250);
    button->removeFromParent();
    EXPECT_EQ(log, MISSED);
    EXPECT_FALSE(button->getIsTouching());
    // The last touch stays readable after the removal, so a touch-end handler can still ask where
    // the finger was.
    EXPECT_EQ(button->getLastTouch().id, 1);
    EXPECT_DOUBLE_EQ(button->getLastTouch().globalX, 455);
    // The lifted finger later does not end the touch a second time.
    stage->processTouch(1, TouchPhase::Ended, 455, 250);
    EXPECT_EQ(log, MISSED);
    // Put back, the button taps as before.
    stage->addChild(button);
    log.clear();
    tap(400, 250, 400, 250);
    EXPECT_EQ(log, TAPPED);
}

TEST_F(ButtonTest, RemovalWithTheFingerOutsideIsNoTap) {
    stage->processTouch(1, TouchPhase::Began, 400, 250);
    stage->processTouch(1, TouchPhase::Moved, 600, 250);
    button->removeFromParent();
    EXPECT_EQ(log, MISSED);
}

// However a touch is cancelled, the finger resting on the button is no tap: the press
// ends with its release and touch-end callback, and nothing the finger does later (lifting
// it there, the button leaving the stage) makes it one.
TEST_F(ButtonTest, ACancelledTouchEndsThePressWithoutATap) {
    struct Case {
        const char* name;
        std::function<void()> cancel;
    };
    const Case cases[] = {
        {"the app loses its touches", [this] { stage->cancelTouches(); }},
        {"the same finger begins again elsewhere",
         [this] { stage->processTouch(1, TouchPhase::Began, 10, 10); }},
        {"a swipe over it takes the touch",
         [this] { stage->claimTouch(*stage->touches().front(), stage); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Cancelling and removing can still log the end of the previous row's press, so the log is
        // cleared after both and before the new button is made.
        stage->cancelTouches();
        stage->removeChildren();
        log.clear();
        button = makeButton();
        stage->processTouch(1, TouchPhase::Began, 400, 250);
        // The press must reach its full tint first, or the later NO_TINT check would pass without
        // a release having run.
        frames(30);
        ASSERT_EQ(button->getTintValue(), game::DefaultButton::PRESSED_TINT);
        row.cancel();
        EXPECT_EQ(log, MISSED);
        EXPECT_FALSE(button->getIsTouching());
        frames(30);
        EXPECT_EQ(button->getTintValue(), game::DefaultButton::NO_TINT) << "the press is let go";
        stage->processTouch(1, TouchPhase::Ended, 400, 250);
        button->removeFromParent();
        EXPECT_EQ(log, MISSED);
    }
}

TEST_F(ButtonTest, ButtonWithoutHitAreaOrInvisibleCannotBeTouched) {
    auto bare = std::make_shared<game::TouchButton>();
    // Having a child is not enough to be touched: until init() runs, the button has no hit area
    // and the touch passes it by.
    bare->addChild(std::make_shared<platform::Quad>(50, 50));
    stage->addChild(bare);
    int touched = 0;
    bare->setOnTouchStart([&] { ++touched; });
    stage->processTouch(3, TouchPhase::Began, 10, 10);
    EXPECT_EQ(touched, 0);
    bare->init();
    // Touch 3 is never lifted, so this press uses a new id to count as a separate finger.
    stage->processTouch(4, TouchPhase::Began, 10, 10);
    EXPECT_EQ(touched, 1);
    button->setVisible(false);
    tap(400, 250, 400, 250);
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, PulseRunsOnceAndStopsWithoutResetting) {
    button->startPulse();
    button->startPulse();
    // The second start is ignored while a pulse runs, so the engine holds one motion and not two.
    EXPECT_EQ(engine->getObjects().getLength(), 1);
    frames(30);
    const double pulsedScale = button->scaleX();
    EXPECT_GT(pulsedScale, 1.04);
    button->stopPulse();
    button->stopPulse();
    EXPECT_TRUE(engine->getObjects().getIsEmpty());
    // Stopping takes the motion off the engine but leaves the scale where the pulse had brought
    // it.
    EXPECT_DOUBLE_EQ(button->scaleX(), pulsedScale);
}

TEST_F(ButtonTest, DisposeTakesItsMotionsOffTheEngine) {
    button->startPulse();
    stage->processTouch(1, TouchPhase::Began, 400, 250);
    // The pulse and the press are separate motions, so dispose() has two to take off. It may be
    // called again afterwards.
    EXPECT_EQ(engine->getObjects().getLength(), 2);
    button->dispose();
    EXPECT_TRUE(engine->getObjects().getIsEmpty());
    button->dispose();
}

class CountingToggle : public game::ToggleButton {
public:
    CountingToggle() {
        addChild(std::make_shared<platform::Quad>(40, 40));
        // Without this call the toggle would have no hit area and the touches in the test would
        // miss it.
        init();
    }
    int invalidations = 0;

protected:
    void invalidate() override { ++invalidations; }
};

TEST_F(ButtonTest, ToggleFlipsAfterTheTapCallback) {
    auto toggle = std::make_shared<CountingToggle>();
    stage->addChild(toggle);
    // Starts as true so that the check below also fails if the callback never runs.
    bool seenDuringTap = true;
    toggle->setOnTapped([&] { seenDuringTap = toggle->getIsToggled(); });
    stage->processTouch(5, TouchPhase::Began, 20, 20);
    stage->processTouch(5, TouchPhase::Ended, 20, 20);
    EXPECT_FALSE(seenDuringTap);
    EXPECT_TRUE(toggle->getIsToggled());
    toggle->setToggled(true);
    EXPECT_EQ(toggle->invalidations, 2);
}

} // namespace
