/*
 * Feeds made-up errors to an UncaughtErrorLog in a temporary directory and checks the JSON lines
 * it leaves on disk. The log lives in an inner scope, because its destructor brings the counts in
 * the file up to date and the final reads have to come after that. Between them the tests cover
 * repeats folded into one line, the shared line for errors past the distinct limit, and the bounds
 * on line and file size.
 */
#include "shell/UncaughtErrorLog.hpp"

#include "support/JsonLines.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace game {
namespace {

// The message goes in twice, as text and inside the exception, whose dynamic type is where the
// expected "std::runtime_error" comes from.
platform::UncaughtError thrown(const std::string& message) {
    return {message, true, std::make_exception_ptr(std::runtime_error(message))};
}

class UncaughtErrorLogTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return storage.path() / UncaughtErrorLog::FILE_NAME; }

    testsupport::TempDirectory storage;
    testsupport::LogCapture log;
};

TEST_F(UncaughtErrorLogTest, AnErrorRepeatedIsOneLineWithItsCount) {
    {
        UncaughtErrorLog errors(storage.path());
        for (int i = 0; i < 10'000; ++i) {
            errors.record(thrown("the same every frame"));
        }
        // Before the launch ends the count stands at the last power of two reached.
        const auto meanwhile = testsupport::readJsonLines(file());
        // 8192 is 2^13 and the next power, 16384, is past 10,000, so the last 1808 repeats reach
        // the file only when the log is destroyed.
        ASSERT_EQ(meanwhile.size(), 1u);
        EXPECT_EQ(meanwhile[0]["count"], 8192);
    }
    const auto records = testsupport::readJsonLines(file());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["count"], 10'000);
    EXPECT_EQ(records[0]["message"], "the same every frame");
    EXPECT_EQ(records[0]["type"], "std::runtime_error");
    EXPECT_EQ(log.count("the same every frame"), 1) << "told to the log once";
}

TEST_F(UncaughtErrorLogTest, DistinctErrorsHaveALineEachAndTheRestShareOne) {
    const std::size_t distinct = UncaughtErrorLog::MAX_DISTINCT_ERRORS;
    {
        UncaughtErrorLog errors(storage.path());
        for (int round = 0; round < 3; ++round) {
            for (std::size_t i = 0; i < distinct + 10; ++i) {
                errors.record(thrown("error " + std::to_string(i)));
            }
        }
        // An int carries no what() text. It comes when the distinct lines are used up, so it adds
        // one to the shared count: 10 * 3 + 1 = 31.
        errors.record({"not an exception", false, std::make_exception_ptr(42)});
    }
    const auto records = testsupport::readJsonLines(file());
    ASSERT_EQ(records.size(), distinct + 1);
    for (std::size_t i = 0; i < distinct; ++i) {
        EXPECT_EQ(records[i]["message"], "error " + std::to_string(i));
        EXPECT_EQ(records[i]["count"], 3);
    }
    EXPECT_EQ(records[distinct]["type"], "further errors");
    EXPECT_EQ(records[distinct]["count"], 10 * 3 + 1);
}

TEST_F(UncaughtErrorLogTest, ALongMessageIsCutToFitItsLine) {
    {
        UncaughtErrorLog errors(storage.path());
        errors.record(thrown(std::string(100'000, '\x01'))); // six bytes each once escaped
        // 0xFF is never valid in UTF-8, and nlohmann's dump throws on such a byte by default.
        errors.record(thrown(std::string(100'000, 'x') + "\xFF"));
    }
    std::ifstream in(file());
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        // getline drops the newline, so the strict comparison leaves a byte for it within the
        // limit.
        EXPECT_LT(line.size(), UncaughtErrorLog::MAX_LINE_BYTES);
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
    EXPECT_EQ(lines, 2);
}

// Launch after launch of the worst errors: the file is moved aside when a launch begins
// near its limit, so neither it nor the one kept aside ever passes the limit.
TEST_F(UncaughtErrorLogTest, TheFileStaysWithinItsLimitOverManyLaunches) {
    for (int launch = 0; launch < 20; ++launch) {
        UncaughtErrorLog errors(storage.path());
        // The <= records one error more than the distinct limit, so every launch writes the shared
        // line too.
        for (std::size_t i = 0; i <= UncaughtErrorLog::MAX_DISTINCT_ERRORS; ++i) {
            errors.record(thrown(std::to_string(launch) + "/" + std::to_string(i) + " " +
                                 std::string(5000, 'e')));
        }
    }
    auto older = file();
    // += appends to the file name itself, where / would add a directory level.
    older += ".1";
    for (const auto& path : {file(), older}) {
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_LE(std::filesystem::file_size(path), UncaughtErrorLog::MAX_FILE_BYTES) << path;
    }
    EXPECT_EQ(testsupport::readJsonLines(file()).back()["type"], "further errors");
}

} // namespace
} // namespace game
