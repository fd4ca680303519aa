/*
 * Checks that the local analytics service appends hits to a file in its folder, one JSON object
 * per line. Trackers come from the service by id, and the same id gives the same tracker, whose id
 * goes into its hits.
 */
#include "platform/services/LocalAnalyticsService.hpp"

#include "support/JsonLines.hpp"
#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {
namespace {

TEST(LocalAnalyticsServiceTest, WritesEveryHitAsOneJsonLine) {
    testsupport::TempDirectory dir;
    LocalAnalyticsService service(dir.path());
    auto tracker = service.getTracker("UA-1");
    EXPECT_EQ(tracker, service.getTracker("UA-1"));
    tracker->sendScreenView("main_menu");
    tracker->sendEvent("buy", "pet_dog", std::nullopt, std::nullopt);
    tracker->sendEvent("progress_save", "failed", "x", 2.0);
    // The quotes and the line break must be escaped, or this hit would spread over two lines.
    tracker->sendException("Can not \"start\"\nup", false);

    auto lines = testsupport::readJsonLines(dir.path() / LocalAnalyticsService::FILE_NAME);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["hit"], "screenview");
    EXPECT_EQ(lines[0]["screen"], "main_menu");
    EXPECT_EQ(lines[1]["action"], "pet_dog");
    EXPECT_FALSE(lines[1].contains("label"));
    EXPECT_EQ(lines[2]["value"], 2.0);
    EXPECT_EQ(lines[3]["description"], "Can not \"start\"\nup");
    EXPECT_EQ(lines[3]["tid"], "UA-1");
}

TEST(LocalAnalyticsServiceTest, AnUnwritableFolderThrowsForTheCallerToSwallow) {
    testsupport::TempDirectory dir;
    // The unnamed stream closes at the end of this statement, so the file is there before the
    // service is made.
    std::ofstream(dir.path() / "blocker") << "a file where a folder should be";
    LocalAnalyticsService service(dir.path() / "blocker");
    // Creating the service above does not fail; the error appears only once a hit is sent.
    EXPECT_THROW(service.getTracker("UA-1")->sendScreenView("game"), std::runtime_error);
}

} // namespace
} // namespace platform
