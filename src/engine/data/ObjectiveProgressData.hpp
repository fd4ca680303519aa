#pragma once

#include "engine/data/ObjectiveChallengeData.hpp"
#include "engine/data/ObjectiveLevelResultData.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The sub-quest set of one planet. Each record stands once in the id map, once in
// `challenges` and once in its sub-level's list, all three the same shared record.
class ObjectiveProgressData {
public:
    using Challenge = std::shared_ptr<ObjectiveChallengeData>;
    using ChallengeList = std::vector<Challenge>;

    std::map<std::string, Challenge> challengesDictionary;
    ChallengeList challenges;
    ChallengeList challenges_1;
    ChallengeList challenges_2;
    ChallengeList challenges_3;
    ChallengeList challenges_4;
    ChallengeList challenges_5;

    static constexpr int subLevelCount = 5;

    // Sub-levels outside 1-5 are ignored.
    void addChallenge(int subLevel, const Challenge& challenge);
    Challenge getChallenge(const std::string& id) const;
    // Empties the lists in place, so holders of a list see it empty.
    void clear();
    void setChallengeComplete(const std::string& id);
    bool isChallengeComplete(const std::string& id) const;

    int completedCount() const;
    int challengeTotal() const { return static_cast<int>(challenges.size()); }
    bool allCompleted() const { return completedCount() == challengeTotal(); }

    ObjectiveLevelResultData getLevelResults(int subLevel) const;
    // The sub-level's own list; outside 1-5 an empty list.
    ChallengeList& getLevelChallenges(int subLevel);
    const ChallengeList& getLevelChallenges(int subLevel) const;

private:
    ChallengeList outOfRange_;
};

} // namespace game
