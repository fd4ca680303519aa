/*
 * Takes instruction messages from entrance to exit on a hand-driven stage and checks that each way
 * of closing or losing one leaves NavigationStack as it should be. SetUp puts one entry on the
 * stack for the screen beneath, and beneathRuns counts how often it runs, so a back press that
 * falls through a message shows up. The pausing tests follow Application::inPlay as well. They
 * need two kinds of time: seconds() moves frames only, while the wait before play resumes is
 * counted on the millisecond timers.
 */
#include "MessageFixture.hpp"

#include "display/ImageButton.hpp"
#include "messages/InstructionsControlsMessage.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "messages/InstructionsMessagePanel.hpp"
#include "messages/InstructionsPawTokensMessage.hpp"
#include "messages/InstructionsShopMessage.hpp"

using game::Application;
using game::InstructionsMessageContainer;
using game::NavigationStack;

namespace {

class InstructionsFrameTest : public MessageFixture {
protected:
    void SetUp() override {
        MessageFixture::SetUp();
        // This entry makes the stack one deep before any message, so a length of 2 means one open
        // message and 1 means none.
        NavigationStack::addEvent([this] { ++beneathRuns; });
    }

    // The caller keeps the returned pointer, which lets a test read a message's state after it has
    // left the scene.
    template <class Message = game::InstructionsShopMessage> std::shared_ptr<Message> show() {
        auto message = std::make_shared<Message>();
        scene->addChild(message);
        message->animateIn();
        return message;
    }
    // Goes through the stage's touch handling instead of calling the button, so whatever lies on
    // top of the button would take the tap.
    void tapCloseButton(const InstructionsMessageContainer& message) {
        tapOn(*message.getMessagePanel()->getCloseButton());
    }
    // The point is 40 from the top and right edges of the 800 by 500 screen; the tests rely on the
    // panel not reaching it.
    void tapBackdrop() { tapAt(760, 40); }
    // Both halves count: a message that is detached but not disposed, or the reverse, is not gone.
    static bool gone(const InstructionsMessageContainer& message) {
        return message.isDisposed() && message.parent() == nullptr;
    }

    int beneathRuns = 0;
};

enum class CloseWay { BackKey, CloseButton, Backdrop };

class InstructionsFrameCloseTest : public InstructionsFrameTest,
                                   public testing::WithParamInterface<CloseWay> {
protected:
    // Only the close button needs the message; the back key acts on the last stack entry and the
    // backdrop tap on a fixed point.
    void close(const InstructionsMessageContainer& message) {
        switch (GetParam()) {
        case CloseWay::BackKey:
            NavigationStack::triggerLast();
            break;
        case CloseWay::CloseButton:
            tapCloseButton(message);
            break;
        case CloseWay::Backdrop:
            tapBackdrop();
            break;
        }
    }
};

TEST_P(InstructionsFrameCloseTest, EachWayClosesTheMessageOnceThroughItsOwnEntry) {
    auto message = show();
    // The message has its entry from the moment it is shown, before a frame of the entrance has
    // run.
    EXPECT_EQ(NavigationStack::getLength(), 2);
    seconds(0.52);
    ASSERT_TRUE(message->isBackdropListening());

    close(*message);
    EXPECT_TRUE(message->isAnimatingOut());
    // The entry goes when the exit starts, not when it ends, which is why a second back press can
    // already reach the base entry.
    EXPECT_EQ(NavigationStack::getLength(), 1);
    // Pressing again while it leaves reaches nothing beneath it.
    close(*message);
    seconds(0.52);
    EXPECT_TRUE(gone(*message));
    // A second back press belongs to the screen beneath; taps on a leaving message do not.
    const bool back = GetParam() == CloseWay::BackKey;
    // triggerLast() also takes off the entry it runs: the second back press uses up the base entry
    // and leaves 0, while the two tap cases leave it in place.
    EXPECT_EQ(NavigationStack::getLength(), back ? 0 : 1);
    EXPECT_EQ(beneathRuns, back ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, InstructionsFrameCloseTest,
                         testing::Values(CloseWay::BackKey, CloseWay::CloseButton,
                                         CloseWay::Backdrop));

TEST_F(InstructionsFrameTest, BackdropTapDuringTheEntranceDoesNothing) {
    auto message = show();
    // 0.3 s is 18 frames, still inside the entrance. The further 0.25 s adds 15, and at 33 frames
    // the backdrop listens.
    seconds(0.3);
    tapBackdrop();
    EXPECT_FALSE(message->isAnimatingOut());
    seconds(0.25);
    tapBackdrop();
    EXPECT_TRUE(message->isAnimatingOut());
}

TEST_F(InstructionsFrameTest, BackdropTakesTouchesMeantForTheScreenBeneath) {
    int beneathTaps = 0;
    auto button = std::make_shared<game::ImageButton>(addTexture("under", 100, 100));
    button->setPosition(700, 80);
    button->setOnTapped([&] { ++beneathTaps; });
    // Added before the message, so it lies beneath the backdrop. It is tapped once before any
    // frame and once after 60, as the backdrop must hold touches back even while it does not yet
    // react to them.
    scene->addChild(button);
    auto message = show();
    tapAt(700, 80);
    seconds(1);
    tapAt(700, 80);
    EXPECT_EQ(beneathTaps, 0);
}

TEST_F(InstructionsFrameTest, ClosedDuringItsEntranceItLeavesAtOnceAndNeverListens) {
    auto message = show();
    seconds(0.1);
    NavigationStack::triggerLast();
    // 6 frames of entrance plus these 31 go past the point where an undisturbed message starts
    // listening, so a leftover step of the entrance would be noticed below.
    seconds(0.52);
    EXPECT_TRUE(gone(*message));
    EXPECT_FALSE(message->isBackdropListening());
}

TEST_F(InstructionsFrameTest, OwnerClosingFirstTakesTheEntryOff) {
    auto message = show();
    seconds(0.6);
    message->closeByOwner();
    // The second call must not take off another entry; if it did, the base entry would be lost and
    // the length would be 0.
    message->closeByOwner();
    EXPECT_EQ(NavigationStack::getLength(), 1);
    seconds(0.52);
    EXPECT_TRUE(gone(*message));
    NavigationStack::triggerLast();
    EXPECT_EQ(beneathRuns, 1);
}

TEST_F(InstructionsFrameTest, TheMessageShownLastClosesFirst) {
    auto lower = show();
    auto upper = show();
    seconds(0.6);
    NavigationStack::triggerLast();
    seconds(0.52);
    EXPECT_TRUE(gone(*upper));
    EXPECT_FALSE(lower->isAnimatingOut());
    // The lower message can be tapped again only because the upper one, with its backdrop, has
    // left the scene.
    tapCloseButton(*lower);
    seconds(0.52);
    EXPECT_TRUE(gone(*lower));
    EXPECT_EQ(beneathRuns, 0);
}

// Disposed without its exit (its scene went, Home) or dropped, a message takes its entry
// with it: the next back runs what lies beneath.
TEST_F(InstructionsFrameTest, AGoneMessageTakesItsEntryWithIt) {
    const struct {
        const char* name;
        // Whether the test still holds the message after its disposal. The entry has to go in both
        // cases, so it cannot depend on the destructor alone.
        bool keepAlive;
    } ways[] = {{"disposed while still held", true}, {"disposed and dropped", false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        beneathRuns = 0;
        auto message = show();
        ASSERT_EQ(NavigationStack::getLength(), 2);
        message->removeFromParent(true);
        if (!way.keepAlive) {
            message.reset();
        }
        EXPECT_EQ(NavigationStack::getLength(), 1);
        NavigationStack::triggerLast();
        EXPECT_EQ(beneathRuns, 1);
        // The back press above used up the base entry, so it is put back for the next round.
        NavigationStack::addEvent([this] { ++beneathRuns; });
    }
}

TEST_F(InstructionsFrameTest, ShrinksToFitAShortScreenButNeverGrows) {
    const struct {
        double visibleHeight;
        bool smaller;
    } cases[] = {{500, false}, {900, false}, {360, true}};
    for (const auto& c : cases) {
        // Keeps the visible area centred on the 500 high stage: a height of 360 starts at y = 70,
        // one of 900 at y = -200. It is set before the message is made, since the scale is checked
        // without showing it.
        game::GlobalServices::screenBounds = {0, (500 - c.visibleHeight) / 2, 800, c.visibleHeight};
        auto message = std::make_shared<game::InstructionsShopMessage>();
        const auto* icon = message->getMessagePanel()->parent();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->scaleX() < 1, c.smaller) << c.visibleHeight;
        EXPECT_LE(icon->scaleX(), 1);
        message->dispose();
    }
}

class PausingFrameTest : public InstructionsFrameTest {};

TEST_F(PausingFrameTest, StopsThePlayAtOnceAndRunsIt500msAfterTheExit) {
    auto message = show<game::InstructionsControlsMessage>();
    EXPECT_FALSE(Application::inPlay);
    seconds(0.6);
    NavigationStack::triggerLast();
    seconds(0.52);
    ASSERT_TRUE(gone(*message));
    EXPECT_FALSE(Application::inPlay);
    // The exit's frames did not move these timers, so the full 500 ms are still to run; 499 and
    // then 1 pin the exact moment.
    timers.advance(499);
    EXPECT_FALSE(Application::inPlay);
    timers.advance(1);
    EXPECT_TRUE(Application::inPlay);
}

TEST_F(PausingFrameTest, AMessageComingUpWhileTheFlipBackIsPendingKeepsThePlayStopped) {
    auto first = show<game::InstructionsControlsMessage>();
    seconds(0.6);
    NavigationStack::triggerLast();
    seconds(0.52);
    timers.advance(200);
    auto second = show<game::InstructionsControlsMessage>();
    // 200 of the first message's 500 ms had passed. Another 1000 goes well beyond the remaining
    // 300, so a flip that was not called off would have turned play on.
    timers.advance(1000);
    EXPECT_FALSE(Application::inPlay);
    seconds(0.6);
    NavigationStack::triggerLast();
    seconds(0.52);
    timers.advance(500);
    EXPECT_TRUE(Application::inPlay);
}

TEST_F(PausingFrameTest, TwoMessagesInOneFrameKeepThePlayStoppedUntilBothHaveGone) {
    auto first = show<game::InstructionsControlsMessage>();
    auto second = show<game::InstructionsControlsMessage>();
    EXPECT_FALSE(Application::inPlay);
    seconds(0.6);
    NavigationStack::triggerLast();
    seconds(0.52);
    // Only the message shown last has closed. Twice the usual wait passes, and the hold of the
    // other one still keeps play stopped.
    timers.advance(1000);
    EXPECT_FALSE(Application::inPlay);
    NavigationStack::triggerLast();
    seconds(0.52);
    timers.advance(500);
    EXPECT_TRUE(Application::inPlay);
}

TEST_F(PausingFrameTest, ShownWithNoPlayRunningItLeavesTheFlagAndNoFlipBehind) {
    // The fixture starts with play running, so it has to be turned off before the message is
    // shown.
    Application::inPlay = false;
    auto message = show<game::InstructionsPawTokensMessage>();
    seconds(0.6);
    NavigationStack::triggerLast();
    seconds(0.52);
    ASSERT_TRUE(gone(*message));
    // A play that starts now turns the flag on and nothing turns it off again.
    Application::inPlay = true;
    timers.advance(2000);
    EXPECT_TRUE(Application::inPlay);
}

TEST_F(PausingFrameTest, TornDownWithItsSceneItLeavesNoFlipForTheNextPlay) {
    auto message = show<game::InstructionsControlsMessage>();
    seconds(0.6);
    // Disposes the message without its exit, so the hold has to be given up on disposal; holders()
    // at 0 confirms it.
    scene->removeChildren(0, -1, true);
    Application::inPlay = true;
    timers.advance(2000);
    EXPECT_TRUE(Application::inPlay);
    EXPECT_EQ(game::PlayPauseHold::holders(), 0);
}

} // namespace
