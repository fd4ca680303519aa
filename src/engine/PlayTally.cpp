/*
 * Turns the counters a play left in `Application` into one result record and pays that record into
 * the profile. The order matters: the old counts and totals are copied into the record before
 * anything is paid, then sub-quests, coins, paws, hats, targets and the sub-level unlock are
 * applied in turn. Saving comes after all of these changes. Each call pays again, so a play must
 * be settled once.
 */
#include "engine/PlayTally.hpp"

#include "Application.hpp"
#include "constants/TrackingNames.hpp"
#include "engine/data/GameResultDistanceGoalData.hpp"
#include "global/InPlayFlag.hpp"
#include "profile/SaturatingAdd.hpp"
#include "utils/Tracker.hpp"

#include <cmath>
#include <string>

namespace game {

int PlayTally::distanceCoins(int metres) {
    // Rounds up, so a part of a stretch pays a full coin: 40 metres give 1 coin, 41 give 2 and 82
    // give 3. Zero or negative distance gives none.
    return metres <= 0 ? 0 : static_cast<int>(std::ceil(metres / 40.5));
}

std::shared_ptr<GameSessionResultData> PlayTally::tally(int planet, int subLevel) {
    // Steps through 0, 1 and 2, then back to 0, once for each settled play.
    Application::jukeBox = (Application::jukeBox + 1) % 3;

    auto result = std::make_shared<GameSessionResultData>();
    result->currentLevel = static_cast<std::uint32_t>(planet);
    result->currentSubLevel = static_cast<std::uint32_t>(subLevel);
    result->coinMultiplier = 1;

    // Read before any sub-quest is completed; the matching counts read after the walk then show
    // what this play added.
    result->previousObjectivesLevel = Application::getObjectiveCompleteCount(planet);
    result->previousObjectives = Application::getAllObjectiveCompleteCount();
    // A planet without a sub-quest set simply pays no sub-quests.
    if (auto* set = Application::planetMembers(planet).objectives; set && *set) {
        // A copy: completing a sub-quest must not disturb the walk.
        const auto challenges = (*set)->getLevelChallenges(subLevel);
        for (const auto& challenge : challenges) {
            // Sub-quests completed in an earlier play are skipped, so a reward is paid once.
            if (!challenge || challenge->completed)
                continue;
            // Holds every sub-quest still open when the play ended, including those that are met
            // just below.
            result->currentObjectives.push_back(challenge);
            if (!Application::getHasPassedObjective(challenge->requirementType,
                                                    challenge->requirementValue))
                continue;
            result->completedObjectives.push_back(challenge);
            challenge->awardedCoins = challenge->reward;
            (*set)->setChallengeComplete(challenge->id);
            addSaturating(result->objectiveCoins, challenge->reward);
            ++result->objectiveCompletedCount;
        }
    }

    const int metres = static_cast<int>(Application::distance);
    result->distanceCoins = distanceCoins(metres);
    result->collectedCoins = Application::coins;
    result->collectedFuel = Application::fuels;
    result->distance = metres;
    result->boostDist = Application::boostDist;
    result->slideDist = Application::slideDist;
    // The previous totals must be copied before `addSaturating` raises them further down.
    result->previousTotalCoins = Application::total_coins;
    result->previousTotalPaws = Application::total_paws;
    result->objectivesLevel = Application::getObjectiveCompleteCount(planet);
    result->objectivesTotal = Application::getAllObjectiveCompleteCount();
    result->totalCoins = saturatingAdd(saturatingAdd(result->distanceCoins, result->collectedCoins),
                                       result->objectiveCoins);
    result->totalPaws = Application::paws;
    addSaturating(Application::total_coins, result->totalCoins);
    addSaturating(Application::total_paws, result->totalPaws);

    result->goalsCompleteCount = static_cast<int>(Application::goalsReachedPets.size());
    for (const auto& goal : Application::goalsReachedPets) {
        if (!goal)
            continue;
        // With a negative number no hat is unlocked and no goal record is added, but the next
        // target below is still set.
        const int hat = Application::getNextAvailableHat();
        if (hat >= 0) {
            Application::setHatUnlocked(hat);
            Application::setPetHatType(goal->petType, hat);
            result->distanceGoals.push_back(std::make_shared<GameResultDistanceGoalData>(
                goal->distanceTarget, goal->petType, hat));
        }
        // Runs once for each goal reached, so a play that passed two targets makes this call
        // twice.
        Application::setSubLevelNextTargetDistance(planet, subLevel);
    }

    // Checked after the loop above, which moves the targets on. Replaying a sub-level below the
    // newest unlocked one opens nothing, even with its targets met.
    if (subLevel == Application::getUnlockedSubLevel(static_cast<std::uint32_t>(planet)) &&
        Application::getAllSubLevelTargetDistanceCompleted(planet, subLevel)) {
        Application::currentSubLevel = static_cast<std::uint32_t>(
            Application::addSubLevelUnlocked(static_cast<std::uint32_t>(planet)));
    }

    // Equalling the old best is not a new best.
    if (metres > Application::getBestDistance(planet, subLevel)) {
        result->isBestScore = true;
        Application::setBestDistance(planet, subLevel, metres);
    }

    // The play is over: a resume still waiting must not start it again.
    InPlayFlag::set(false);
    Application::sessionResults = result;
    addSaturating(Application::gamePlays, 1);
    if (Application::rateWaitGameplays > 0)
        --Application::rateWaitGameplays;
    Application::saveAll();
    Tracker::sendEvent(TrackingNames::EVENT_CATEGORY_GAME, TrackingNames::EVENT_LABEL_COMPLETE);
    return result;
}

} // namespace game
