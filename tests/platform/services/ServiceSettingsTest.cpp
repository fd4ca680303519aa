/*
 * Checks how settings text becomes name and value pairs, and where each value comes from. A lookup
 * function stands in for the environment: get() prefers a non-empty answer from it, then the
 * file's value, then nullopt. The load() tests go through real files in a temporary folder and
 * cover a missing file and one longer than MAX_FILE_BYTES.
 */
#include "platform/services/ServiceSettings.hpp"

#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace platform {
namespace {

TEST(ServiceSettingsTest, ReadsNameValueLinesAndSkipsCommentsAndNoise) {
    // Blanks and the carriage return around a value are trimmed. A line splits at its first equals
    // sign, so "a=b=c" gives "b=c", and an empty value reads as if the name were absent.
    auto settings = ServiceSettings::parse("# comment\n"
                                           "  analytics.tracking_id = UA-1-2 \r\n"
                                           "\n"
                                           "no equals sign\n"
                                           "crash_reporter.api_key=\n"
                                           "a=b=c\n");
    EXPECT_EQ(settings.get("analytics.tracking_id"), "UA-1-2");
    EXPECT_EQ(settings.get("crash_reporter.api_key"), std::nullopt);
    EXPECT_EQ(settings.get("a"), "b=c");
    EXPECT_EQ(settings.get("missing"), std::nullopt);
}

TEST(ServiceSettingsTest, TheEnvironmentOverridesTheFileUnlessEmpty) {
    // The second variable is set but empty, so the file's "f" must win for it.
    std::map<std::string, std::string> env = {{"FLUXPAWS_ADSDK_SDK_KEY", "from-env"},
                                              {"FLUXPAWS_VIDEO_IOS_APP_ID", ""}};
    // Captures env by reference, which is fine here because env is declared before the settings
    // and outlives them.
    auto lookup = [&](const std::string& name) -> std::optional<std::string> {
        auto it = env.find(name);
        return it == env.end() ? std::nullopt : std::optional(it->second);
    };
    auto settings =
        ServiceSettings::parse("adsdk.sdk_key = from-file\nvideo.ios_app_id = f\n", lookup);
    EXPECT_EQ(settings.get("adsdk.sdk_key"), "from-env");
    EXPECT_EQ(settings.get("video.ios_app_id"), "f");
    // Letters go to upper case, and both the dot and the hyphen become underscores behind the
    // FLUXPAWS_ prefix.
    EXPECT_EQ(ServiceSettings::environmentName("crash_reporter.api-key"),
              "FLUXPAWS_CRASH_REPORTER_API_KEY");
}

TEST(ServiceSettingsTest, LoadsAFileAndToleratesAMissingOne) {
    testsupport::TempDirectory dir;
    std::ofstream(dir.path() / "services.cfg") << "mediation.publisher_id = abc\n";
    // Answers nothing for any name, so variables set on the machine running the test can't change
    // the result.
    auto none = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    EXPECT_EQ(
        ServiceSettings::load(dir.path() / "services.cfg", none).get("mediation.publisher_id"),
        "abc");
    EXPECT_EQ(ServiceSettings::load(dir.path() / "absent.cfg", none).get("mediation.publisher_id"),
              std::nullopt);
}

TEST(ServiceSettingsTest, AFileLongerThanTheLimitGivesItsWholeLinesWithinIt) {
    testsupport::TempDirectory dir;
    const auto path = dir.path() / "services.cfg";
    {
        // Binary mode keeps each newline at one byte, so the sizes computed below hold. The
        // enclosing block closes the stream, and so flushes it, before load() reads the file.
        std::ofstream out(path, std::ios::binary);
        out << "mediation.publisher_id = abc\n";
        const std::string filler = "# " + std::string(97, 'x') + "\n";
        // Each filler line is 2 + 97 + 1 = 100 bytes. The loop stops between 110 and 11 bytes
        // short of the limit, so the 125-byte line written next starts inside the limit and ends
        // beyond it.
        while (static_cast<std::size_t>(out.tellp()) + filler.size() <
               ServiceSettings::MAX_FILE_BYTES - 10) {
            out << filler;
        }
        // Crosses the limit: its value would be cut.
        out << "analytics.tracking_id = " << std::string(100, 'u') << "\n";
        // Far past it, as a hostile file may be.
        out << "crash_reporter.api_key = late\n" << std::string(4 << 20, '#');
    }
    auto none = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    const auto settings = ServiceSettings::load(path, none);
    EXPECT_EQ(settings.get("mediation.publisher_id"), "abc");
    // The line that crosses the limit is dropped whole; a shortened value would look valid to a
    // caller.
    EXPECT_EQ(settings.get("analytics.tracking_id"), std::nullopt);
    EXPECT_EQ(settings.get("crash_reporter.api_key"), std::nullopt);
}

} // namespace
} // namespace platform
