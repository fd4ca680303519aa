/*
 * Keeps a planet's sub-quests and counts the progress on them. addChallenge files one shared
 * record under its id, in the overall list and in its sub-level's list, so marking it complete by
 * id shows up in counts taken from the lists. Counts are worked out afresh on each call, so there
 * is no cached total to update.
 */
#include "engine/data/ObjectiveProgressData.hpp"

#include <algorithm>

namespace game {

void ObjectiveProgressData::addChallenge(int subLevel, const Challenge& challenge) {
    // Checked before the look-up, since outside 1-5 getLevelChallenges would hand back the scratch
    // list and the record would land there.
    if (!challenge || subLevel < 1 || subLevel > subLevelCount)
        return;
    auto& list = getLevelChallenges(subLevel);
    // Compares pointers, not ids: adding the same record to its sub-level again does nothing.
    if (std::find(list.begin(), list.end(), challenge) != list.end())
        return;
    challengesDictionary[challenge->id] = challenge;
    list.push_back(challenge);
    challenges.push_back(challenge);
}

ObjectiveProgressData::Challenge ObjectiveProgressData::getChallenge(const std::string& id) const {
    auto it = challengesDictionary.find(id);
    return it == challengesDictionary.end() ? nullptr : it->second;
}

void ObjectiveProgressData::clear() {
    challengesDictionary = {};
    for (auto* list :
         {&challenges, &challenges_1, &challenges_2, &challenges_3, &challenges_4, &challenges_5})
        list->clear();
}

void ObjectiveProgressData::setChallengeComplete(const std::string& id) {
    if (auto challenge = getChallenge(id))
        challenge->completed = true;
}

bool ObjectiveProgressData::isChallengeComplete(const std::string& id) const {
    auto challenge = getChallenge(id);
    return challenge && challenge->completed;
}

int ObjectiveProgressData::completedCount() const {
    return static_cast<int>(std::count_if(challenges.begin(), challenges.end(),
                                          [](const Challenge& c) { return c && c->completed; }));
}

ObjectiveLevelResultData ObjectiveProgressData::getLevelResults(int subLevel) const {
    const auto& list = getLevelChallenges(subLevel);
    ObjectiveLevelResultData result;
    result.total = static_cast<int>(list.size());
    result.count = static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const Challenge& c) { return c->completed; }));
    // An empty or out-of-range sub-level has 0 of 0 done and so counts as completed.
    result.completed = result.count == result.total;
    return result;
}

ObjectiveProgressData::ChallengeList& ObjectiveProgressData::getLevelChallenges(int subLevel) {
    switch (subLevel) {
    case 1:
        return challenges_1;
    case 2:
        return challenges_2;
    case 3:
        return challenges_3;
    case 4:
        return challenges_4;
    case 5:
        return challenges_5;
    default:
        // Emptied on each request, so records a caller pushed into it earlier are gone.
        outOfRange_.clear();
        return outOfRange_;
    }
}

const ObjectiveProgressData::ChallengeList&
ObjectiveProgressData::getLevelChallenges(int subLevel) const {
    // A const call cannot empty outOfRange_, so it hands out a separate list that stays empty.
    static const ChallengeList none;
    switch (subLevel) {
    case 1:
        return challenges_1;
    case 2:
        return challenges_2;
    case 3:
        return challenges_3;
    case 4:
        return challenges_4;
    case 5:
        return challenges_5;
    default:
        return none;
    }
}

} // namespace game
