#pragma once

#include <random>
#include <string>
#include <vector>

namespace stagegen {

// Chooses which grids hold a BONUS so that every list has exactly its number of entries with
// one and the catalogue has its total. Lists share grids, so this is solved as one problem:
// a local search over the grids' yes/no choices.
class BonusPlanner {
public:
    struct Group {
        std::vector<std::string> names; // grids that must agree (identical layouts)
        bool fixed = false;             // the choice may not change
        bool value = false;
    };

    // lists: the played entries of every list (entry 0 left out); targets: entries with a
    // BONUS per list; total: grids with a BONUS over the catalogue.
    BonusPlanner(std::vector<Group> groups, std::vector<std::vector<std::string>> lists,
                 std::vector<int> targets, int total);

    // True when an exact plan was found; chosen() then holds one flag per group.
    bool solve(std::mt19937_64& random, int iterations = 2'000'000);
    const std::vector<bool>& chosen() const { return chosen_; }

private:
    int error(const std::vector<int>& counts, int total) const;
    bool anneal(std::mt19937_64& random, int iterations);

    std::vector<Group> groups_;
    std::vector<std::vector<int>> groupUses_; // per group: list index per entry naming it
    std::vector<int> targets_;
    int total_;
    std::vector<bool> chosen_;
};

} // namespace stagegen
