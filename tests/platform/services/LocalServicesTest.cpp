#include "platform/services/LocalAdNetworkSdk.hpp"
#include "platform/services/LocalCrashReporter.hpp"

#include "support/LogCapture.hpp"
#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {
namespace {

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
    EXPECT_TRUE(filesIn(reporter.folder()).empty());

    reporter.start();
    reporter.sendReport("0.3", "first", "stage");
    reporter.sendReport("0.3", "second", "stage");
    auto files = filesIn(reporter.folder());
    ASSERT_EQ(files.size(), 2u);
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("c2VjcmV0"), std::string::npos);
        EXPECT_EQ(nlohmann::json::parse(text)["version"], "0.3");
    }
    EXPECT_FALSE(log.contains("c2VjcmV0"));
}

TEST(LocalCrashReporterTest, StartingWithoutAKeyFails) {
    testsupport::TempDirectory dir;
    LocalCrashReporter reporter(dir.path(), "", "0.3");
    EXPECT_THROW(reporter.start(), std::logic_error);
    EXPECT_FALSE(reporter.isStarted());
}

TEST(LocalAdNetworkSdkTest, InitialisesOnlyWithAKeyAndNeverLogsIt) {
    testsupport::LogCapture log;
    LocalAdNetworkSdk sdk;
    EXPECT_THROW(sdk.initialize(), std::logic_error);
    sdk.setSdkKey("sdk_key_value-42");
    sdk.initialize();
    EXPECT_TRUE(sdk.isInitialized());
    EXPECT_FALSE(log.contains("sdk_key_value"));
}

} // namespace
} // namespace platform
