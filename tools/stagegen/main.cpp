// Offline generator of the stage grids. Writes src/engine/data/stages.txt and the table
// source GameStageGrids.cpp next to it, then prints every measured figure beside its target.
//
//   stagegen [--seed N] [--candidates K] [--sweeps S] [--out DIR]
//   stagegen --table-from DATAFILE --out DIR   (rewrite only the table source)

#include "CatalogueGenerator.hpp"
#include "CatalogueWriter.hpp"

#include "src/engine/data/PetFlightCheck.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Goes through the whole catalogue without stopping at the first fault, so one run lists every
// broken rule and blocked grid by name. The result covers only rules and ways through; figures
// that miss their targets are printed but do not make it false.
bool report(const game::stage_check::Catalogue& catalogue) {
    namespace check = game::stage_check;
    bool clean = true;
    for (const auto& [name, grid] : catalogue.grids) {
        for (const auto& fault : check::ruleViolations(grid)) {
            std::printf("%s: %s\n", name.c_str(), fault.c_str());
            clean = false;
        }
        // The pet's flight is tested only once the first check has passed, and a grid failing
        // either one gets the same single message.
        if (!check::hasWayThrough(grid) || !check::petCanFlyThrough(grid)) {
            std::printf("%s: no way through\n", name.c_str());
            clean = false;
        }
    }
    // Each result is stored before the summary is printed, so all three tables appear, in this
    // order, even when an earlier one is out of range.
    const bool lists = check::printFigures("List profiles", check::listFigures(catalogue));
    const bool rows = check::printFigures("Codes by row", check::rowFigures(catalogue));
    const bool habits = check::printFigures("Habits", check::habitFigures(catalogue));
    std::printf("rules and ways through: %s; lists: %s; rows: %s; habits: %s\n",
                clean ? "ok" : "FAULTS", lists ? "ok" : "OUT", rows ? "ok" : "OUT",
                habits ? "ok" : "OUT");
    return clean;
}

} // namespace

int main(int argc, char** argv) {
    stagegen::CatalogueGenerator::Options options;
    std::string out = STAGEGEN_DATA_DIR;
    std::string tableFrom;
    // Steps over flag and value together: with argc 5, i is 1 and then 3. Work starts only after
    // the loop, so the order of the options does not matter, and a repeated flag keeps its last
    // value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--seed") {
            options.seed = std::strtoull(value.c_str(), nullptr, 10);
        } else if (flag == "--candidates") {
            options.candidates = std::atoi(value.c_str());
        } else if (flag == "--sweeps") {
            options.sweeps = std::atoi(value.c_str());
        } else if (flag == "--out") {
            out = value;
        } else if (flag == "--table-from") {
            tableFrom = value;
        } else {
            std::fprintf(stderr, "unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    // This mode returns before a generator exists, so seed, candidates and sweeps have no effect
    // here and stages.txt is not rewritten.
    if (!tableFrom.empty()) {
        const auto grids = stagegen::CatalogueWriter::readDataFile(tableFrom);
        if (!grids) {
            std::fprintf(stderr, "cannot read %s\n", tableFrom.c_str());
            return 1;
        }
        return stagegen::CatalogueWriter::writeTableSource(out + "/GameStageGrids.cpp", *grids) ? 0
                                                                                                : 1;
    }
    stagegen::CatalogueGenerator generator(options);
    if (!generator.run()) {
        std::fprintf(stderr, "generation failed\n");
        return 1;
    }
    const auto& catalogue = generator.catalogue();
    // Must come before the writers, so that a refused catalogue leaves the existing output files
    // as they were.
    if (!report(catalogue)) {
        std::fprintf(stderr, "the catalogue breaks its rules; nothing written\n");
        return 1;
    }
    // The data file goes first; if it fails, || skips the table source.
    if (!stagegen::CatalogueWriter::writeDataFile(out + "/stages.txt", catalogue.grids,
                                                  options.seed) ||
        !stagegen::CatalogueWriter::writeTableSource(out + "/GameStageGrids.cpp",
                                                     catalogue.grids)) {
        std::fprintf(stderr, "cannot write into %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s/stages.txt and %s/GameStageGrids.cpp\n", out.c_str(), out.c_str());
    return 0;
}
