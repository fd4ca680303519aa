#include "CatalogueWriter.hpp"

#include <fstream>
#include <sstream>

namespace stagegen {

bool CatalogueWriter::writeDataFile(const std::string& path, const GridTable& grids,
                                    std::uint64_t seed) {
    std::ofstream out(path);
    out << "# Stage grids: a name line, then 10 rows of 32 tile codes (row 0 at the top).\n"
        << "# Written by tools/stagegen with seed " << seed << "; do not edit by hand.\n";
    for (const auto& [name, grid] : grids) {
        out << '\n' << name << '\n';
        for (const auto& row : grid) {
            for (auto code : row) {
                out << static_cast<char>('0' + code);
            }
            out << '\n';
        }
    }
    return static_cast<bool>(out);
}

bool CatalogueWriter::writeTableSource(const std::string& path, const GridTable& grids) {
    std::ofstream out(path);
    out << "// Written by tools/stagegen from stages.txt; do not edit by hand.\n"
        << "#include \"engine/data/GameStageTables.hpp\"\n\n"
        << "namespace game::stage_tables {\n\n"
        << "// clang-format off\n"
        << "const std::array<StageGridEntry, STAGE_GRID_COUNT> STAGE_GRIDS = {{\n";
    for (const auto& [name, grid] : grids) {
        out << "    {\"" << name << "\", {{\n";
        for (const auto& row : grid) {
            out << "        {{";
            for (std::size_t c = 0; c < row.size(); ++c) {
                out << (c > 0 ? "," : "") << static_cast<int>(row[c]);
            }
            out << "}},\n";
        }
        out << "    }}},\n";
    }
    out << "}};\n// clang-format on\n\n} // namespace game::stage_tables\n";
    return static_cast<bool>(out);
}

std::optional<GridTable> CatalogueWriter::readDataFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    GridTable grids;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        game::GameStageData::Grid grid{};
        for (auto& row : grid) {
            std::string digits;
            if (!std::getline(in, digits) || digits.size() != row.size()) {
                return std::nullopt;
            }
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (digits[c] < '1' || digits[c] > '9') {
                    return std::nullopt;
                }
                row[c] = static_cast<std::uint8_t>(digits[c] - '0');
            }
        }
        if (!grids.emplace(line, grid).second) {
            return std::nullopt;
        }
    }
    return grids;
}

} // namespace stagegen
