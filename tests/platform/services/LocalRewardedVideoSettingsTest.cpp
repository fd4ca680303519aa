#include "platform/services/LocalRewardedVideoSettings.hpp"

#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <map>

namespace platform {
namespace {

using Answer = LocalRewardedVideoSettings::Answer;

struct SettingsCase {
    const char* name;
    const char* file;
    std::map<std::string, std::string> environment;
    bool enabled;
    std::int64_t loadMs;
    std::int64_t videoMs;
    Answer answer;
    // Number of values from() rejects, at one log line each: in Noise, "maybe", "-5", "2s" and
    // "sometimes" give 4.
    int ignoredLines;
};

class LocalRewardedVideoSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(LocalRewardedVideoSettingsTest, ReadsTheFileAndTheEnvironmentAndKeepsDefaultsForNoise) {
    const SettingsCase& c = GetParam();
    // Must exist before the settings are read, or their log lines would be missed.
    testsupport::LogCapture log;
    const auto environment = c.environment;
    // The lookup holds its own copy of the map, and nullopt for an unknown name lets the file's
    // value through.
    const auto settings = LocalRewardedVideoSettings::from(ServiceSettings::parse(
        c.file, [environment](const std::string& name) -> std::optional<std::string> {
            const auto found = environment.find(name);
            return found == environment.end() ? std::nullopt : std::optional(found->second);
        }));
    EXPECT_EQ(settings.enabled, c.enabled);
    EXPECT_EQ(settings.loadMs, c.loadMs);
    EXPECT_EQ(settings.videoMs, c.videoMs);
    EXPECT_EQ(settings.answer, c.answer);
    EXPECT_EQ(log.count("not understood, default kept"), c.ignoredLines);
}

// Zero is a valid load time (FromTheFile), while -5 falls back to 1000. Names become test name
// suffixes, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalRewardedVideoSettingsTest,
    ::testing::Values(
        SettingsCase{"Defaults", "", {}, true, 1000, 5000, Answer::Play, 0},
        SettingsCase{"FromTheFile",
                     "mediation.local.enabled = off\nmediation.local.load_ms = 0\n"
                     "mediation.local.video_ms = 30000\nmediation.local.answer = Fail\n",
                     {},
                     false,
                     0,
                     30000,
                     Answer::Fail,
                     0},
        SettingsCase{"EnvironmentOverFile",
                     "mediation.local.answer = fail\nmediation.local.load_ms = 3000\n",
                     {{"FLUXPAWS_MEDIATION_LOCAL_ANSWER", "silent"},
                      {"FLUXPAWS_MEDIATION_LOCAL_ENABLED", "yes"}},
                     true,
                     3000,
                     5000,
                     Answer::Silent,
                     0},
        SettingsCase{"Noise",
                     "mediation.local.enabled = maybe\nmediation.local.load_ms = -5\n"
                     "mediation.local.video_ms = 2s\nmediation.local.answer = sometimes\n",
                     {},
                     true,
                     1000,
                     5000,
                     Answer::Play,
                     4}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace platform
