#include "ShellFixture.hpp"

#include "global/FrameClock.hpp"
#include "platform/services/LocalAnalyticsService.hpp"
#include "platform/services/LocalCrashReporter.hpp"
#include "shell/UncaughtErrorLog.hpp"
#include "support/JsonLines.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

// Throws on every frame of the app, as a fault in a menu's step would.
class ThrowingStep : public platform::Animatable {
public:
    void advanceTime(double) override {
        throw std::runtime_error("a menu step failed on an index past the end of its list, "
                                 "once more and on every frame after");
    }
};

// The same error thrown on every frame of the real shell, its frames run guarded as the
// host runs them, for long enough that the crash reporter starts too: what it leaves in
// the storage folder is bounded.
class RepeatedErrorWiringTest : public ShellFixture {};

TEST_F(RepeatedErrorWiringTest, TenThousandFramesOfOneErrorLeaveBoundedFiles) {
    ASSERT_TRUE(runUntil([&] { return current<game::MainMenuScene>() != nullptr; }));
    const auto thrower = std::make_shared<ThrowingStep>();
    game::addAnimatable(thrower);
    constexpr int FRAMES = 10'000;
    for (int frame = 0; frame < FRAMES; ++frame) {
        errors.run([&] { shell->onFrame(1.0 / 60); });
        shell->onRender();
        timers.advance(16);
    }
    EXPECT_EQ(errors.reportedCount(), FRAMES);
    game::removeAnimateable(thrower);
    shell->onExiting();
    shell.reset();

    const auto folder = storage.path();
    const auto errorLines = testsupport::readJsonLines(folder / game::UncaughtErrorLog::FILE_NAME);
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_EQ(errorLines[0]["count"], FRAMES);
    EXPECT_EQ(errorLines[0]["type"], "std::runtime_error");

    // Every error also went to analytics, whose file has moved aside once at its limit.
    const auto analytics = folder / platform::LocalAnalyticsService::FILE_NAME;
    auto older = analytics;
    older += ".1";
    int exceptions = 0;
    for (const auto& path : {older, analytics}) {
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_LE(std::filesystem::file_size(path), platform::JsonLineFile::DEFAULT_MAX_BYTES);
        for (const auto& record : testsupport::readJsonLines(path)) {
            exceptions += record["hit"] == "exception";
        }
    }
    EXPECT_EQ(exceptions, FRAMES) << "both files together still hold every one";

    // Reports began with the crash reporter; the folder keeps the newest.
    std::size_t reports = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(folder / platform::LocalCrashReporter::FOLDER_NAME)) {
        reports += entry.path().extension() == ".json";
    }
    EXPECT_EQ(reports, platform::LocalCrashReporter::KEPT_REPORTS);
}

} // namespace
