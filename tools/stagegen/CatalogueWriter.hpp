#pragma once

#include "src/engine/data/StageCatalogueMeasure.hpp"

#include <map>
#include <optional>
#include <string>

namespace stagegen {

using GridTable = std::map<std::string, game::GameStageData::Grid, std::less<>>;

// The two checked-in forms of the grids: the readable data file (a name line, then 10 lines
// of 32 digits, a blank line between grids) and the C++ table compiled into the game.
class CatalogueWriter {
public:
    static bool writeDataFile(const std::string& path, const GridTable& grids, std::uint64_t seed);
    static bool writeTableSource(const std::string& path, const GridTable& grids);
    // Reads a data file back; nothing when it is malformed.
    static std::optional<GridTable> readDataFile(const std::string& path);
};

} // namespace stagegen
