/*
 * Bundles a play's levels, tallies and goal lists as plain data with no logic of its own, so
 * keeping the totals consistent is up to the code that fills it in. A fresh object holds zeros,
 * false and empty lists. Copying it copies the shared pointers, not the records, so both copies
 * see later changes to a goal or objective.
 */
#pragma once

#include "engine/data/GameResultDistanceGoalData.hpp"
#include "engine/data/ObjectiveChallengeData.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// The result of one finished play, read by the screens after it.
struct GameSessionResultData {
    std::uint32_t currentLevel = 0;
    std::uint32_t currentSubLevel = 0;
    std::vector<std::shared_ptr<GameResultDistanceGoalData>> distanceGoals;
    std::vector<std::shared_ptr<ObjectiveChallengeData>> completedObjectives;
    std::vector<std::shared_ptr<ObjectiveChallengeData>> currentObjectives;
    bool isBestScore = false;
    int objectiveCoins = 0;
    int distanceCoins = 0;
    int collectedCoins = 0;
    int coinMultiplier = 0;
    int totalCoins = 0;
    int totalPaws = 0;
    int objectivesLevel = 0;
    int boostDist = 0;
    int slideDist = 0;
    int collectedFuel = 0;
    int distance = 0;
    int objectiveCompletedCount = 0;
    int previousTotalCoins = 0;
    int previousTotalPaws = 0;
    int previousObjectivesLevel = 0;
    int previousObjectives = 0;
    int objectivesTotal = 0;
    int goalsCompleteCount = 0;
};

} // namespace game
