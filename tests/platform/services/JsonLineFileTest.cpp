/*
 * Checks a file of JSON lines that is moved aside to a single older file when it would grow past
 * its limit. Appending returns the byte offset of the line, which overwrite later uses to change
 * bytes in place. generation counts the moves, since an offset means nothing once its file has
 * been moved.
 */
#include "platform/services/JsonLineFile.hpp"

#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

// A file that does not exist gives an empty list, which the first step below uses for the older
// file.
std::vector<std::string> linesOf(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Lines of 10 bytes each, newline included, into files of at most 35 bytes.
TEST(JsonLineFile, MovesTheFileAsideBeforeALineWouldPassItsLimit) {
    testsupport::TempDirectory dir;
    JsonLineFile file(dir.path() / "log" / "hits.jsonl", 35);
    struct Step {
        int appended;
        std::vector<std::string> current;
        std::vector<std::string> older;
    };
    // The first number is the total appended so far. Three lines take 30 bytes and a fourth would
    // make 40, over 35, so it starts a new file; the seventh does so again and replaces the older
    // one.
    const Step steps[] = {
        {3, {"line-0001", "line-0002", "line-0003"}, {}},
        {4, {"line-0004"}, {"line-0001", "line-0002", "line-0003"}},
        {7, {"line-0007"}, {"line-0004", "line-0005", "line-0006"}},
    };
    int appended = 0;
    for (const auto& step : steps) {
        while (appended < step.appended) {
            ++appended;
            file.appendLine("line-000" + std::to_string(appended));
        }
        EXPECT_EQ(linesOf(file.path()), step.current) << appended;
        EXPECT_EQ(linesOf(file.olderPath()), step.older) << appended;
        EXPECT_LE(std::filesystem::file_size(file.path()), file.maxBytes());
    }
    EXPECT_EQ(file.generation(), 2u);
    // 35 characters and the newline make 36 bytes, one too many even for an empty file.
    EXPECT_THROW(file.appendLine(std::string(35, 'x')), std::runtime_error);
    EXPECT_EQ(linesOf(file.path()), steps[2].current) << "a line too long is refused whole";
}

TEST(JsonLineFile, RewritesInPlaceOnlyWhatTheFileStillHolds) {
    testsupport::TempDirectory dir;
    JsonLineFile file(dir.path() / "counts.jsonl", 100);
    file.append({{"n", 1}});
    const auto offset = file.appendLine(R"({"count":  1})");
    // The first line is 7 characters and a newline, so the second starts at byte 8.
    EXPECT_EQ(offset, 8u);
    // The 9 characters up to the colon are skipped, and " 42" covers the two spaces and the 1
    // exactly.
    EXPECT_TRUE(file.overwrite(offset + 9, " 42"));
    EXPECT_EQ(linesOf(file.path()), (std::vector<std::string>{R"({"n":1})", R"({"count": 42})"}));
    EXPECT_FALSE(file.overwrite(100, "x"));
    file.rotateIfLargerThan(10);
    EXPECT_EQ(file.generation(), 1u);
    EXPECT_FALSE(std::filesystem::exists(file.path()));
    EXPECT_FALSE(file.overwrite(offset + 9, "  7")) << "the line went with the old file";
}

TEST(JsonLineFile, TextThatIsNotUtf8IsReplacedNotRefused) {
    const std::string line = JsonLineFile::lineOf({{"message", std::string("bad \xFF byte")}});
    EXPECT_NE(line.find("bad "), std::string::npos);
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

} // namespace
} // namespace platform
