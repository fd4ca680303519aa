/*
 * Checks the arithmetic behind sound volumes: a volume is split into a mixer volume from 0 to 128
 * and a sample gain, and a gain is applied to 16-bit samples with clipping.
 */
#include "platform/audio/SampleGain.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using platform::SampleGain;

TEST(SampleGain, SplitsVolumeIntoMixerVolumeAndSampleGain) {
    // Up to 1 the mixer volume does the work: 0.3 times 128 is 38.4, taken as 38. Above 1 it stays
    // at 128 and the gain carries the volume, up to MAX_GAIN. Negative and NaN volumes are silent.
    const struct {
        double volume;
        SampleGain::Split split;
    } table[] = {
        {0, {0, 1}},
        {-0.5, {0, 1}},
        {std::nan(""), {0, 1}},
        {0.3, {38, 1}},
        {0.5, {64, 1}},
        {1, {128, 1}},
        {1.7, {128, 1.7}},
        {2.5, {128, 2.5}},
        {100, {128, SampleGain::MAX_GAIN}},
        {std::numeric_limits<double>::infinity(), {128, SampleGain::MAX_GAIN}},
    };
    for (const auto& row : table) {
        EXPECT_EQ(SampleGain::split(row.volume), row.split) << row.volume;
    }
}

TEST(SampleGain, AmplifiesAndClipsWithoutWrapping) {
    // 13107 and 13108 sit at the edge: times 2.5 they give 32767.5 and 32770, and both end at
    // 32767.
    std::vector<std::int16_t> samples = {0, 1000, -1000, 13107, 13108, -13108, 32767, -32768};
    SampleGain::applyS16(samples.data(), samples.size(), 2.5);
    EXPECT_EQ(samples,
              (std::vector<std::int16_t>{0, 2500, -2500, 32767, 32767, -32768, 32767, -32768}));

    std::vector<std::int16_t> unity = {123, -456};
    SampleGain::applyS16(unity.data(), unity.size(), 1);
    EXPECT_EQ(unity, (std::vector<std::int16_t>{123, -456}));

    // Rounding of the fixed-point factor stays within one step of the exact product.
    std::vector<std::int16_t> fine = {10000, -10000};
    SampleGain::applyS16(fine.data(), fine.size(), 1.3);
    EXPECT_NEAR(fine[0], 13000, 1);
    EXPECT_NEAR(fine[1], -13000, 1);
}

} // namespace
