/*
 * Searches for a choice of groups whose names add up to a wanted total and to a wanted count in
 * each list. The constructor works out which lists each group affects, and solve then runs
 * simulated annealing from fresh starts until error reaches zero. After a success chosen_ holds
 * the answer.
 */
#include "BonusPlanner.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace stagegen {

BonusPlanner::BonusPlanner(std::vector<Group> groups, std::vector<std::vector<std::string>> lists,
                           std::vector<int> targets, int total)
    : groups_(std::move(groups)), targets_(std::move(targets)), total_(total) {
    std::map<std::string, int> groupOf;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        for (const auto& name : groups_[g].names) {
            groupOf[name] = static_cast<int>(g);
        }
    }
    groupUses_.resize(groups_.size());
    for (std::size_t l = 0; l < lists.size(); ++l) {
        for (const auto& name : lists[l]) {
            const auto found = groupOf.find(name);
            if (found != groupOf.end()) {
                // A list is entered once for each of the group's names it contains, so one flip
                // moves its count by the right amount.
                groupUses_[static_cast<std::size_t>(found->second)].push_back(static_cast<int>(l));
            }
        }
    }
}

int BonusPlanner::error(const std::vector<int>& counts, int total) const {
    // A miss in the total weighs double: 10 instead of 12, with one list off by 1, gives 5.
    int sum = std::abs(total - total_) * 2;
    for (std::size_t l = 0; l < counts.size(); ++l) {
        sum += std::abs(counts[l] - targets_[l]);
    }
    return sum;
}

bool BonusPlanner::solve(std::mt19937_64& random, int iterations) {
    // Annealing can freeze in a near miss; starting afresh is cheaper than escaping it.
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Forty tries at a quarter each can cost up to ten times the given iterations.
        if (anneal(random, iterations / 4)) {
            return true;
        }
    }
    return false;
}

bool BonusPlanner::anneal(std::mt19937_64& random, int iterations) {
    const std::size_t n = groups_.size();
    chosen_.assign(n, false);
    std::vector<int> counts(targets_.size(), 0);
    int total = 0;
    auto flip = [&](std::size_t g) {
        const int sign = chosen_[g] ? -1 : 1;
        chosen_[g] = !chosen_[g];
        for (int l : groupUses_[g]) {
            counts[static_cast<std::size_t>(l)] += sign;
        }
        total += sign * static_cast<int>(groups_[g].names.size());
    };
    for (std::size_t g = 0; g < n; ++g) {
        if (groups_[g].fixed && groups_[g].value) {
            flip(g);
        }
    }
    std::uniform_int_distribution<std::size_t> pick(0, n - 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int current = error(counts, total);
    double temperature = 2.0;
    for (int i = 0; i < iterations && current > 0; ++i) {
        const std::size_t g = pick(random);
        if (groups_[g].fixed) {
            continue;
        }
        // Either a single flip or a swap with another group of the opposite choice.
        std::size_t other = pick(random);
        // A swap between groups of equal size leaves the total unchanged, which a single flip
        // can't do.
        const bool swap = unit(random) < 0.5 && !groups_[other].fixed && other != g &&
                          chosen_[other] != chosen_[g];
        flip(g);
        if (swap) {
            flip(other);
        }
        const int next = error(counts, total);
        // A step that is worse by 1 passes with a chance of about 0.61 at temperature 2, and
        // almost never at 0.05.
        if (next <= current || unit(random) < std::exp((current - next) / temperature)) {
            current = next;
        } else {
            // A flip is its own inverse, so repeating it restores choice, counts and total.
            if (swap) {
                flip(other);
            }
            flip(g);
        }
        temperature = std::max(0.05, temperature * 0.99999);
    }
    return current == 0;
}

} // namespace stagegen
