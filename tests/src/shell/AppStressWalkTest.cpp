#include "support/StressWalk.hpp"
#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;
// Four minutes of app time each: long enough for calm stretches to end plays.
constexpr int WALK_FRAMES = 15000;

// Fixed walks of the whole app; a longer random one is bench/stress_walk.
class AppStressWalkTest : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
            GTEST_SKIP() << "the generated asset tree is missing";
        }
    }
    testsupport::TempDirectory storage;
};

TEST_P(AppStressWalkTest, RunsCleanThroughRandomInput) {
    testsupport::StressWalk walk(ASSET_ROOT, storage.path());
    const auto outcome = walk.run(GetParam(), WALK_FRAMES);
    EXPECT_FALSE(outcome.failure) << "seed " << outcome.seed << ": " << *outcome.failure
                                  << "\nreplay: bench_stress_walk --seed " << outcome.seed
                                  << " --frames " << WALK_FRAMES;
    EXPECT_GT(outcome.plays, 0) << "seed " << outcome.seed << " never reached a play";
}

INSTANTIATE_TEST_SUITE_P(Seeds, AppStressWalkTest,
                         ::testing::Values(1u, 17u, 2026u, 90210u, 424242u, 5u, 6u, 7u));

} // namespace
