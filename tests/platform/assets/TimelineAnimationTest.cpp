/*
 * Checks the parsing of timeline JSON and the playhead that runs over the result.
 * TimelineAnimationData::parse gives shared read-only frame data, or nothing and an error text.
 * Each TimelineAnimation built on that data keeps its own current frame, and part() looks up a
 * part in that frame. Frames are numbered from 1.
 */
#include "platform/assets/TimelineAnimation.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

// An entry holds the six matrix numbers and then the alpha; null means the part is absent from
// that frame. Each list has as many entries as frameCount says, here three.
const char* RISE = R"({"name": "CannonRise", "frameCount": 3,
    "parts": {"gun": [[1, 0, 0, 1, 10, 20, 1], null, [0, 1, -1, 0, 5, 6, 0.5]],
              "door": [[2, 0, 0, 2, 0, 0, 1], [2, 0, 0, 2, 1, 0, 1], [2, 0, 0, 2, 2, 0, 1]]}})";

std::shared_ptr<const TimelineAnimationData> parseOrFail(const char* json) {
    std::string error;
    auto data = TimelineAnimationData::parse(json, "fallback", error);
    // EXPECT is used because GoogleTest's ASSERT macros return without a value and so do not fit a
    // function that returns one. The result can therefore still be null after a failure.
    EXPECT_TRUE(data) << error;
    return data;
}

TEST(TimelineAnimationTest, ReadsPartsPerFrameWithAbsentFrames) {
    const auto data = parseOrFail(RISE);
    ASSERT_TRUE(data);
    TimelineAnimation animation(data);
    EXPECT_EQ(animation.name(), "CannonRise");
    EXPECT_EQ(animation.frameCount(), 3);
    EXPECT_EQ(animation.currentFrame(), 1);
    EXPECT_EQ(animation.partNames(), (std::vector<std::string>{"door", "gun"}));

    const auto first = animation.part("gun");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->matrix, (Matrix{1, 0, 0, 1, 10, 20}));
    EXPECT_EQ(first->alpha, 1.0);

    animation.gotoAndStop(2);
    EXPECT_FALSE(animation.part("gun")) << "absent from frame 2";
    EXPECT_TRUE(animation.part("door"));
    animation.gotoAndStop(3);
    ASSERT_TRUE(animation.part("gun"));
    EXPECT_EQ(animation.part("gun")->matrix, (Matrix{0, 1, -1, 0, 5, 6}));
    EXPECT_EQ(animation.part("gun")->alpha, 0.5);
    EXPECT_FALSE(animation.part("unknown"));
}

TEST(TimelineAnimationTest, PlayheadClampsAndStops) {
    TimelineAnimation animation(parseOrFail(RISE));
    EXPECT_TRUE(animation.isPlaying());
    // Frames outside 1 to 3 are pulled to the nearer end: 99 becomes 3 and -4 becomes 1.
    animation.gotoAndStop(99);
    EXPECT_EQ(animation.currentFrame(), 3);
    EXPECT_FALSE(animation.isPlaying());
    animation.gotoAndStop(-4);
    EXPECT_EQ(animation.currentFrame(), 1);
}

TEST(TimelineAnimationTest, InstancesShareFramesButNotThePlayhead) {
    const auto data = parseOrFail(RISE);
    TimelineAnimation first(data);
    TimelineAnimation second(data);
    first.gotoAndStop(3);
    EXPECT_EQ(second.currentFrame(), 1);
    TimelineAnimation copy = first;
    // The copy has its own playhead, so first stays on frame 3 while both still point to the same
    // data.
    copy.gotoAndStop(2);
    EXPECT_EQ(first.currentFrame(), 3);
    EXPECT_EQ(copy.data(), first.data());
}

TEST(TimelineAnimationTest, NameFallsBackToTheFileName) {
    const auto data = parseOrFail(R"({"frameCount": 1, "parts": {}})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name(), "fallback");
}

TEST(TimelineAnimationTest, RefusesDamagedJson) {
    // Among the rules broken here: frameCount is a whole number of at least 1, a part's list has
    // exactly that many entries, and an entry may not stop after six numbers.
    const struct {
        const char* what;
        const char* json;
    } cases[] = {
        {"not JSON", "{\"frameCount\": 2, \"parts\": "},
        {"not an object", "[1, 2]"},
        {"no frame count", R"({"parts": {}})"},
        {"zero frames", R"({"frameCount": 0, "parts": {}})"},
        {"fractional frames", R"({"frameCount": 1.5, "parts": {}})"},
        {"no parts", R"({"frameCount": 1})"},
        {"name not a text", R"({"name": 3, "frameCount": 1, "parts": {}})"},
        {"too few frames", R"({"frameCount": 2, "parts": {"gun": [null]}})"},
        {"too many frames", R"({"frameCount": 1, "parts": {"gun": [null, null]}})"},
        {"short entry", R"({"frameCount": 1, "parts": {"gun": [[1, 0, 0, 1, 0, 0]]}})"},
        {"text in entry", R"({"frameCount": 1, "parts": {"gun": [[1, 0, 0, 1, 0, "0", 1]]}})"},
        {"part not a list", R"({"frameCount": 1, "parts": {"gun": 4}})"},
    };
    for (const auto& entry : cases) {
        std::string error;
        EXPECT_FALSE(TimelineAnimationData::parse(entry.json, "x", error)) << entry.what;
        EXPECT_FALSE(error.empty()) << entry.what;
    }
}

} // namespace
} // namespace platform
