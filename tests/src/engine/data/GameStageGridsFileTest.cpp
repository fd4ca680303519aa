/*
 * Parses the text form of the grids and holds it against the compiled ones. A record is a name
 * line followed by one line of digits per grid row, one digit per cell. The records go into a map
 * by name, and the names compiled into GameStageData are then looked up there and compared cell by
 * cell.
 */
#include "engine/data/GameStageData.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace game {
namespace {

// The compiled table is written from the checked-in data file; both must hold the same grids.
TEST(GameStageGridsFileTest, CompiledGridsMatchTheDataFile) {
    const std::string path = std::string(FLUXPAWS_SOURCE_DIR) + "/src/engine/data/stages.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::map<std::string, GameStageData::Grid> fromFile;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        GameStageData::Grid grid{};
        for (auto& row : grid) {
            std::string digits;
            ASSERT_TRUE(std::getline(in, digits)) << line;
            // Blank and '#' lines are skipped only between records; inside a grid they are read as
            // a row and stop the test here.
            ASSERT_EQ(digits.size(), row.size()) << line;
            for (std::size_t c = 0; c < row.size(); ++c) {
                ASSERT_GE(digits[c], '1') << line;
                ASSERT_LE(digits[c], '9') << line;
                row[c] = static_cast<std::uint8_t>(digits[c] - '0');
            }
        }
        EXPECT_TRUE(fromFile.emplace(line, grid).second) << "defined twice: " << line;
    }
    const auto names = GameStageData::gridNames();
    // With equal sizes, the lookups below also expose a grid that only the file has.
    EXPECT_EQ(fromFile.size(), names.size());
    for (auto name : names) {
        const auto found = fromFile.find(std::string(name));
        ASSERT_NE(found, fromFile.end()) << "not in the data file: " << name;
        EXPECT_EQ(found->second, *GameStageData::grid(name)) << name;
    }
}

} // namespace
} // namespace game
