/*
 * Exercises the local crash reporter and the local ad network SDK against a temporary folder and a
 * captured log. Both need a key before they will start, and the tests search the log, and the
 * reporter's files too, for pieces of that key. The reporter tests send reports, then list its
 * folder and parse the JSON found there, which shows how many reports are kept, how long their
 * messages are and which ones survive.
 */
#include "platform/services/LocalAdNetworkSdk.hpp"
#include "platform/services/LocalCrashReporter.hpp"

#include "support/LogCapture.hpp"
#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace platform {
namespace {

// Returns an empty list for a folder that doesn't exist, where directory_iterator would throw. The
// order of the entries is unspecified, so callers sort or ignore it.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            out.push_back(entry.path());
        }
    }
    return out;
}

TEST(LocalCrashReporterTest, WritesOneFilePerReportWithoutTheKey) {
    testsupport::TempDirectory dir;
    testsupport::LogCapture log;
    LocalCrashReporter reporter(dir.path(), "c2VjcmV0LWtleS0xMjM0NQ==", "0.3");
    reporter.sendReport("0.3", "before start", "stage");
    // A report sent before start() is dropped, not queued: the count of two below would otherwise
    // be three.
    EXPECT_TRUE(filesIn(reporter.folder()).empty());

    reporter.start();
    reporter.sendReport("0.3", "first", "stage");
    reporter.sendReport("0.3", "second", "stage");
    auto files = filesIn(reporter.folder());
    // Two reports sent back to back must not share a file name, or the second would overwrite the
    // first.
    ASSERT_EQ(files.size(), 2u);
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Looks for the first eight characters of the key only, so a shortened key would be found
        // as well.
        EXPECT_EQ(text.find("c2VjcmV0"), std::string::npos);
        EXPECT_EQ(nlohmann::json::parse(text)["version"], "0.3");
    }
    EXPECT_FALSE(log.contains("c2VjcmV0"));
}

// Reports keep coming while an error repeats: the folder keeps the newest ones only, and
// leaves files that are not reports alone.
TEST(LocalCrashReporterTest, KeepsOnlyTheNewestReports) {
    testsupport::TempDirectory dir;
    testsupport::LogCapture log;
    LocalCrashReporter reporter(dir.path(), "a2V5", "0.3");
    reporter.start();
    // An ofstream doesn't create folders, so the folder has to exist before notes.txt is written
    // into it.
    std::filesystem::create_directories(reporter.folder());
    std::ofstream(reporter.folder() / "notes.txt") << "not a report";
    const std::size_t sent = LocalCrashReporter::KEPT_REPORTS + 15;
    for (std::size_t i = 1; i <= sent; ++i) {
        // The number comes first so that it survives the cut to MAX_MESSAGE_BYTES, which the long
        // filler forces.
        reporter.sendReport("0.3", "report " + std::to_string(i) + std::string(40000, 'x'),
                            "stage");
    }
    std::vector<std::string> messages;
    for (const auto& file : filesIn(reporter.folder())) {
        if (file.filename() == "notes.txt") {
            continue;
        }
        std::ifstream in(file);
        const auto report = nlohmann::json::parse(in);
        const std::string message = report["message"];
        EXPECT_EQ(message.size(), LocalCrashReporter::MAX_MESSAGE_BYTES);
        // Drops the filler: "report 16xxx..." becomes "report 16", as the prefix itself contains
        // no x.
        messages.push_back(message.substr(0, message.find('x')));
    }
    std::sort(messages.begin(), messages.end());
    std::vector<std::string> newest;
    // With 15 reports more than are kept, the oldest survivor is number 16.
    for (std::size_t i = sent - LocalCrashReporter::KEPT_REPORTS + 1; i <= sent; ++i) {
        newest.push_back("report " + std::to_string(i));
    }
    // Both lists are sorted as text, which puts "report 100" before "report 16". That is harmless
    // as long as both use the same order.
    std::sort(newest.begin(), newest.end());
    EXPECT_EQ(messages, newest);
    EXPECT_TRUE(std::filesystem::exists(reporter.folder() / "notes.txt"));
}

TEST(LocalCrashReporterTest, StartingWithoutAKeyFails) {
    testsupport::TempDirectory dir;
    LocalCrashReporter reporter(dir.path(), "", "0.3");
    // An empty key counts as no key, and the failed start leaves the reporter stopped.
    EXPECT_THROW(reporter.start(), std::logic_error);
    EXPECT_FALSE(reporter.isStarted());
}

TEST(LocalAdNetworkSdkTest, InitialisesOnlyWithAKeyAndNeverLogsIt) {
    testsupport::LogCapture log;
    LocalAdNetworkSdk sdk;
    // The failed attempt must leave the object usable, since the same one is given a key and
    // initialised next.
    EXPECT_THROW(sdk.initialize(), std::logic_error);
    sdk.setSdkKey("sdk_key_value-42");
    sdk.initialize();
    EXPECT_TRUE(sdk.isInitialized());
    EXPECT_FALSE(log.contains("sdk_key_value"));
}

} // namespace
} // namespace platform
