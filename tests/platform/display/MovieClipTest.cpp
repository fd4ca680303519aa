/*
 * Drives a MovieClip by hand through advanceTime, with no real clock, and checks frame, playing
 * state, completion and frame actions after exact amounts of time. Many tests use 30 frames per
 * second with steps of a sixtieth of a second, so a frame lasts two steps and expected frames
 * follow from counting steps. Actions run when playback enters a frame, not when a jump lands on
 * it, and they may change, pause or destroy the clip that calls them.
 */
#include "platform/display/MovieClip.hpp"
#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Frame i is 10 + i wide, so a texture's width tells which frame is showing. The renderer is
// destroyed on return, and the textures must remain usable without it.
std::vector<std::shared_ptr<Texture>> makeFrames(int count) {
    NullRenderer renderer;
    std::vector<std::shared_ptr<Texture>> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(renderer.createTexture(10 + i, 10, nullptr));
    }
    return frames;
}

constexpr double step = 1.0 / 60.0;

TEST(MovieClipTest, PlaysByElapsedTimeAndLoops) {
    auto clip = std::make_shared<MovieClip>(makeFrames(3), 30);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->lastFrame(), 2);
    clip->advanceTime(step);
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->advanceTime(step);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(clip->texture()->width(), 11);
    // Six steps in total make 0.1 s, exactly the length of three frames, so the clip wraps to
    // frame 0.
    clip->advanceTime(4 * step);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_FALSE(clip->isComplete());
}

TEST(MovieClipTest, NonLoopingClipCompletesAfterItsLastFrameTime) {
    auto clip = std::make_shared<MovieClip>(makeFrames(14), 30);
    clip->setLoop(false);
    int completions = 0;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completions; });
    // Frame 13 begins at step 26, so after 27 steps it is showing but has not had its full time.
    for (int i = 0; i < 27; ++i) {
        clip->advanceTime(step);
    }
    EXPECT_EQ(clip->currentFrame(), 13);
    EXPECT_FALSE(clip->isComplete());
    clip->advanceTime(step); // 28 steps = 14/30 s
    EXPECT_TRUE(clip->isComplete());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(completions, 1);
    // A completed clip ignores further time, so COMPLETE is not sent again.
    clip->advanceTime(step);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clip->currentFrame(), 13);
    clip->gotoAndPlay(0);
    EXPECT_FALSE(clip->isComplete());
}

TEST(MovieClipTest, FrameActionPausesAndRemovesItself) {
    auto clip = std::make_shared<MovieClip>(makeFrames(24), 30);
    clip->setLoop(false);
    int atTen = 0, atEleven = 0;
    clip->setFrameAction(10, [&] {
        ++atTen;
        // Replaces the action while it is still running, so the clip must not destroy the callable
        // under its own feet.
        clip->setFrameAction(10, nullptr);
        clip->pause();
    });
    clip->setFrameAction(11, [&] { ++atEleven; });
    int steps = 0;
    // The limit of 100 keeps the test finite if the action fails to pause the clip.
    while (clip->isPlaying() && steps < 100) {
        clip->advanceTime(step);
        ++steps;
    }
    EXPECT_EQ(steps, 20); // frame 10 after 10/30 s
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_EQ(atTen, 1);
    for (int i = 0; i < 5; ++i) {
        clip->advanceTime(step); // paused: nothing moves
    }
    EXPECT_EQ(clip->currentFrame(), 10);
    clip->play();
    // The clip paused right at the start of frame 10, so it takes two steps, not one, to enter
    // frame 11.
    clip->advanceTime(step);
    EXPECT_EQ(atEleven, 0);
    clip->advanceTime(step);
    EXPECT_EQ(atEleven, 1);
    clip->gotoAndPlay(0);
    // 22 steps from frame 0 reach frame 11, passing frame 10 on the way.
    for (int i = 0; i < 22; ++i) {
        clip->advanceTime(step);
    }
    EXPECT_EQ(atTen, 1); // detached
    EXPECT_EQ(atEleven, 2);
}

TEST(MovieClipTest, JumpsDoNotRunActions) {
    auto clip = std::make_shared<MovieClip>(makeFrames(12), 30);
    int runs = 0;
    clip->setFrameAction(10, [&] { ++runs; });
    clip->gotoAndStop(10);
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_FALSE(clip->isPlaying());
    clip->advanceTime(1.0);
    EXPECT_EQ(runs, 0);
    clip->gotoAndPlay(9);
    // Playing from 9 into 10 runs the action that the jump to 10 did not.
    clip->advanceTime(2 * step);
    EXPECT_EQ(runs, 1);
}

TEST(MovieClipTest, LongStepRunsEveryActionItPasses) {
    auto clip = std::make_shared<MovieClip>(makeFrames(8), 30);
    clip->setLoop(false);
    std::vector<int> seen;
    for (int f = 0; f < 8; ++f) {
        clip->setFrameAction(f, [&seen, f] { seen.push_back(f); });
    }
    clip->advanceTime(1.0);
    // One second far exceeds the clip's 8/30 s, yet the frames passed are visited in order. Frame
    // 0 is missing because the clip starts on it and never enters it.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(clip->isComplete());
}

TEST(MovieClipTest, StopGoesBackToTheFirstFrame) {
    auto clip = std::make_shared<MovieClip>(makeFrames(4), 10);
    // 0.25 s at 10 frames per second is 2.5 frames, which is the middle of frame 2.
    clip->advanceTime(0.25);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_FALSE(clip->isPlaying());
    clip->setColor(0xFF0000);
    EXPECT_EQ(clip->color(), 0xFF0000u);
}

TEST(MovieClipTest, ActionMayDisposeTheClip) {
    std::weak_ptr<MovieClip> weak;
    // The clip owns the action, the action owns holder, and holder owns the clip. The action
    // breaks this cycle by emptying holder.
    auto holder = std::make_shared<std::shared_ptr<MovieClip>>(
        std::make_shared<MovieClip>(makeFrames(3), 30));
    weak = *holder;
    (*holder)->setFrameAction(1, [holder] {
        (*holder)->dispose();
        holder->reset();
    });
    // The temporary from lock() keeps the clip alive until advanceTime returns; after this
    // statement nothing owns it.
    weak.lock()->advanceTime(2 * step);
    EXPECT_TRUE(weak.expired());
}

} // namespace
