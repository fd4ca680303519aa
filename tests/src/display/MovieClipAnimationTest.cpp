/*
 * Checks a player that copies the transform, alpha and presence of named timeline parts onto
 * display objects as time passes. makeTimelineSource wraps either the fake timeline or the
 * platform's own, and the player moves it to a frame and reads the parts back. Frames count from 1
 * at 30 a second, so the frame shown is 1 plus the whole thirtieths passed, held at the last one.
 * Setting a source shows frame 1 at once, so the fixture adds its objects beforehand.
 */
#include "display/MovieClipAnimation.hpp"
#include "display/TimelineSource.hpp"
#include "platform/assets/TimelineAnimation.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Shaped like the asset manager's timeline animation: parts move right by one unit a
// frame; "door" is absent from frames 3 and 4.
struct FakePart {
    platform::Matrix matrix;
    double alpha = 1;
};

class FakeTimeline {
public:
    explicit FakeTimeline(int total) : frames(total) {}
    int frameCount() const { return frames; }
    void gotoAndStop(int frame) {
        current = frame;
        // Keeping every jump lets a test see that a finished player leaves the timeline alone.
        visited.push_back(frame);
    }
    void stop() { stopped = true; }
    // An empty result means that the part is not on the current frame; a name the timeline does
    // not know gives the same.
    std::optional<FakePart> part(const std::string& name) const {
        if (name == "door" && (current == 3 || current == 4)) {
            return std::nullopt;
        }
        if (name != "door" && name != "gun") {
            return std::nullopt;
        }
        // Scale is 2 on both axes, y stays at 10 and x equals the frame number, so an object's x
        // tells which frame was applied to it.
        return FakePart{{2, 0, 0, 2, static_cast<double>(current), 10}, 0.5};
    }

    int frames;
    int current = 1;
    bool stopped = false;
    std::vector<int> visited;
};

class MovieClipAnimationTest : public testing::Test {
protected:
    void SetUp() override {
        // A pivot away from the corner lets a test see whether applying a part's matrix disturbs
        // it.
        door->setPivot(5, 5);
        player.addObject("door", door);
        player.addObject("gun", gun);
        player.setOnComplete([this] { ++completions; });
        player.setSourceMovieClip(game::makeTimelineSource(timeline));
    }

    std::shared_ptr<FakeTimeline> timeline = std::make_shared<FakeTimeline>(40);
    std::shared_ptr<platform::Quad> door = std::make_shared<platform::Quad>(10, 10);
    std::shared_ptr<platform::Quad> gun = std::make_shared<platform::Quad>(10, 10);
    game::MovieClipAnimation player;
    int completions = 0;
};

TEST_F(MovieClipAnimationTest, ShowsFrameOneAtOnceWithThePartsTransform) {
    EXPECT_TRUE(timeline->stopped);
    EXPECT_EQ(player.getCurrentFrame(), 1);
    EXPECT_DOUBLE_EQ(gun->x(), 1);
    EXPECT_DOUBLE_EQ(gun->y(), 10);
    EXPECT_DOUBLE_EQ(gun->scaleX(), 2);
    EXPECT_DOUBLE_EQ(gun->alpha(), 0.5);
}

TEST_F(MovieClipAnimationTest, AdvancesAFrameOnAboutEverySecondStepAtSixtyPerSecond) {
    std::vector<int> frames;
    for (int i = 0; i < 60; ++i) {
        player.advanceTime(1.0 / 60);
        frames.push_back(player.getCurrentFrame());
    }
    // Each step is half a frame. After steps 1 to 5 the player has passed 0.5, 1, 1.5, 2 and 2.5
    // frames, and adding 1 to the whole part gives these numbers.
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 5),
              (std::vector<int>{1, 2, 2, 3, 3}));
    // At this rate a step may repeat a frame but must not skip one.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_LE(frames[i] - frames[i - 1], 1);
    }
    // A second of summed sixtieths lands just short of or on frame 31.
    EXPECT_GE(frames.back(), 30);
    EXPECT_LE(frames.back(), 31);
}

TEST_F(MovieClipAnimationTest, HidesObjectsWhosePartIsAbsentAndKeepsTheirPivot) {
    // Two thirtieths lead from frame 1 to frame 3, where the door is absent; two more lead to
    // frame 5, where it is back.
    player.advanceTime(2.0 / 30);
    EXPECT_EQ(player.getCurrentFrame(), 3);
    EXPECT_FALSE(door->visible());
    EXPECT_TRUE(gun->visible());
    player.advanceTime(2.0 / 30);
    EXPECT_EQ(player.getCurrentFrame(), 5);
    EXPECT_TRUE(door->visible());
    EXPECT_DOUBLE_EQ(door->pivotX(), 5);
    // The pivot lands where the part's translation puts it.
    const platform::Point pivotInParent = door->transformationMatrix().transformPoint({5, 5});
    // On frame 5 the part's translation is (5, 10). The object's own position has to make up for
    // the pivot and the scale of 2 for the pivot to land there.
    EXPECT_NEAR(pivotInParent.x, 5, 1e-9);
    EXPECT_NEAR(pivotInParent.y, 10, 1e-9);
}

TEST_F(MovieClipAnimationTest, CompletesOnceOnTheLastFrameEvenFromALongStep) {
    player.advanceTime(37.0 / 30);
    EXPECT_EQ(player.getCurrentFrame(), 38);
    // Three more frames would lead to 41, so the player holds at 40 and completes although the
    // step overshoots.
    player.advanceTime(0.1);
    EXPECT_EQ(player.getCurrentFrame(), 40);
    EXPECT_TRUE(player.getIsComplete());
    const std::size_t visits = timeline->visited.size();
    player.advanceTime(1);
    player.advanceTime(1);
    EXPECT_EQ(completions, 1);
    // After completion, further time neither repeats the callback nor moves the timeline.
    EXPECT_EQ(timeline->visited.size(), visits);
}

TEST_F(MovieClipAnimationTest, CompletesWhenThirtyTimesThePassedTimeReachesThirtyNine) {
    // The last of 40 frames begins after 39 thirtieths. At 38.5 frame 39 is still showing, and the
    // next half frame completes the clip.
    player.advanceTime(38.5 / 30);
    EXPECT_FALSE(player.getIsComplete());
    player.advanceTime(0.5 / 30);
    EXPECT_TRUE(player.getIsComplete());
    EXPECT_EQ(completions, 1);
}

TEST_F(MovieClipAnimationTest, NewSourceRestartsAndKeepsTheCallback) {
    player.advanceTime(2);
    ASSERT_TRUE(player.getIsComplete());
    auto other = std::make_shared<FakeTimeline>(2);
    player.setSourceMovieClip(game::makeTimelineSource(other));
    EXPECT_FALSE(player.getIsComplete());
    EXPECT_EQ(player.getCurrentFrame(), 1);
    // One thirtieth is enough for a clip of two frames, provided the time passed on the old source
    // was dropped. The same callback then counts a second completion.
    player.advanceTime(1.0 / 30);
    EXPECT_EQ(completions, 2);
}

TEST(MovieClipAnimation, WithoutSourceOrFramesNothingBreaks) {
    game::MovieClipAnimation player;
    player.advanceTime(1);
    player.invalidate();
    EXPECT_EQ(player.getObject("missing"), nullptr);
    int completions = 0;
    player.setOnComplete([&] { ++completions; });
    // A timeline of no frames still completes, and does so once however many steps follow.
    player.setSourceMovieClip(game::makeTimelineSource(std::make_shared<FakeTimeline>(0)));
    player.advanceTime(0.1);
    player.advanceTime(0.1);
    EXPECT_EQ(completions, 1);
}

} // namespace

namespace {

TEST(MovieClipAnimation, PlaysTheAssetManagersTimelineAnimations) {
    using platform::TimelinePart;
    std::map<std::string, std::vector<std::optional<TimelinePart>>> parts;
    // The gun stands at (10, 20) on frame 1, is absent on frame 2 and returns at (30, 40) with a
    // quarter of its alpha on frame 3.
    parts["gun"] = {TimelinePart{{1, 0, 0, 1, 10, 20}, 1}, std::nullopt,
                    TimelinePart{{1, 0, 0, 1, 30, 40}, 0.25}};
    const auto data =
        std::make_shared<const platform::TimelineAnimationData>("CannonRise", 3, std::move(parts));
    const auto timeline = std::make_shared<platform::TimelineAnimation>(data);
    const auto gun = std::make_shared<platform::Quad>(10, 10);
    game::MovieClipAnimation player;
    player.addObject("gun", gun);
    player.setSourceMovieClip(game::makeTimelineSource(timeline));
    EXPECT_DOUBLE_EQ(gun->x(), 10);
    // The timeline's own playback must be stopped, as the player alone decides which frame it
    // shows.
    EXPECT_FALSE(timeline->isPlaying());
    player.advanceTime(1.0 / 30);
    EXPECT_EQ(timeline->currentFrame(), 2);
    EXPECT_FALSE(gun->visible());
    player.advanceTime(1.0 / 30);
    EXPECT_TRUE(gun->visible());
    EXPECT_DOUBLE_EQ(gun->y(), 40);
    EXPECT_DOUBLE_EQ(gun->alpha(), 0.25);
    EXPECT_TRUE(player.getIsComplete());
}

} // namespace
