/*
 * Answers the game's rule questions about money, distance targets, sub-level unlocks, hats and
 * objectives, and makes the small state changes that go with them. The per-planet functions work
 * through pointers obtained from planetMembers, and a null pointer gives a neutral answer such as
 * 0, 1 or false. A sub-level's progress number picks its current distance target, and raising that
 * number moves it on to the next one. A purchase changes the balance first, then saves, then
 * broadcasts.
 */
#include "Application.hpp"

#include "SaturatingAdd.hpp"

#include "engine/constants/CurrencyType.hpp"
#include "engine/constants/ObjectiveRequirementType.hpp"
#include "events/ApplicationEvent.hpp"

#include <algorithm>
#include <numeric>

namespace game {

namespace {

std::vector<int>* progressOf(int levelNum) {
    return Application::planetMembers(levelNum).progress;
}

std::vector<int>* bestOf(int levelNum) {
    return Application::planetMembers(levelNum).bestDistances;
}

const std::vector<std::vector<int>>* targetsOf(int levelNum) {
    return Application::planetMembers(levelNum).targets;
}

int* entry(std::vector<int>* list, int subLevel) {
    // Sub-levels count from 1 and the vector from 0, so sub-level 3 is element 2. Null covers both
    // a missing list and a number out of range, which lets callers test once. Use the pointer at
    // once, because resizing the vector would invalidate it.
    if (!list || subLevel < 1 || subLevel > static_cast<int>(list->size()))
        return nullptr;
    return &(*list)[static_cast<std::size_t>(subLevel - 1)];
}

Application::ProgressSet setOf(int levelNum) {
    auto* set = Application::planetMembers(levelNum).objectives;
    return set ? *set : nullptr;
}

void playEffect(const std::string& name, double volume) {
    if (Application::hooks.playEffect)
        Application::hooks.playEffect(name, volume);
}

} // namespace

bool Application::canAfford(int cost, const std::string& currency) {
    const int* total = wallet(currency);
    return total && *total >= cost;
}

bool Application::buy(int cost, const std::string& currency) {
    int* total = wallet(currency);
    // The code after the payment treats whatever is not coins as paws, so other currencies must be
    // turned away here even if they have a wallet.
    if (!total || (currency != CurrencyType::COINS && currency != CurrencyType::PAWS))
        return false;
    if (*total < cost) {
        playEffect("sfx_denied", 1);
        return false;
    }
    // The cost is widened before it is negated, since negating the smallest int would overflow.
    addSaturating(*total, -static_cast<std::int64_t>(cost));
    playEffect("sfx_cash", 2);
    // Comes after the deduction, so the lower balance is what gets saved, and before the
    // broadcast, so listeners run last.
    saveAll(false);
    if (currency == CurrencyType::COINS) {
        if (sessionResults)
            sessionResults->previousTotalCoins = total_coins;
        broadcast(ApplicationEvent::COINS_CHANGED);
    } else {
        if (sessionResults)
            sessionResults->previousTotalPaws = total_paws;
        broadcast(ApplicationEvent::PAW_TOKENS_CHANGED);
    }
    return true;
}

void Application::applyProductToInventory(const std::string& id) {
    if (id == "zv_earn_coins") {
        addSaturating(total_coins, 500);
        playEffect("sfx_cash", 1);
        playEffect("sfx_crowd", 1);
        broadcast(ApplicationEvent::COINS_CHANGED);
    } else if (id == "zv_earn_paws") {
        addSaturating(total_paws, 2);
        playEffect("sfx_cash", 1);
        playEffect("sfx_crowd", 1);
        broadcast(ApplicationEvent::PAW_TOKENS_CHANGED);
    }
}

int Application::getBestDistance(int levelNum, int subLevel) {
    int* best = entry(bestOf(levelNum), subLevel);
    return best ? *best : 0;
}

// Overwrites the stored value even with a shorter distance, so a caller that wants to keep a
// record must compare first.
void Application::setBestDistance(int levelNum, int subLevel, int distance_) {
    if (int* best = entry(bestOf(levelNum), subLevel))
        *best = distance_;
}

bool Application::getHasBestDistance(int levelNum, int subLevel) {
    return getBestDistance(levelNum, subLevel) > 0;
}

int Application::getSubLevelTargetIndex(int levelNum, int subLevel) {
    int* progress = entry(progressOf(levelNum), subLevel);
    return progress ? *progress : 0;
}

double Application::getSubLevelDistanceTarget(int levelNum, int subLevel) {
    const auto* targets = targetsOf(levelNum);
    if (!targets || subLevel < 1 || subLevel > static_cast<int>(targets->size()))
        return 0;
    const auto& three = (*targets)[static_cast<std::size_t>(subLevel - 1)];
    // Progress 0, 1 and 2 select the first, second and third distance. The clamp keeps a finished
    // sub-level, at 3, on its last target. With targets {350, 400, 450} and progress 1 the result
    // is 400.
    const int place = std::clamp(getSubLevelTargetIndex(levelNum, subLevel), 0, 2);
    return three[static_cast<std::size_t>(place)];
}

double Application::getLevelDistanceTarget(int levelNum) {
    return getSubLevelDistanceTarget(levelNum,
                                     getUnlockedSubLevel(static_cast<std::uint32_t>(levelNum)));
}

// Progress stops at 3, meaning all three targets are done. The completion checks below rely on
// that ceiling.
void Application::setSubLevelNextTargetDistance(int levelNum, int subLevel) {
    if (int* progress = entry(progressOf(levelNum), subLevel))
        *progress = std::min(*progress + 1, 3);
}

bool Application::getHasTargetDistances(int levelNum, int subLevel) {
    return getSubLevelTargetIndex(levelNum, subLevel) < 3;
}

bool Application::getAllSubLevelTargetDistanceCompleted(int levelNum, int subLevel) {
    return getSubLevelTargetIndex(levelNum, subLevel) >= 3;
}

bool Application::getAllLevelTargetDistanceCompleted(int levelNum) {
    const auto* progress = progressOf(levelNum);
    // The empty test matters because all_of is true for an empty list, which would report a level
    // without progress entries as finished.
    return progress && !progress->empty() &&
           std::all_of(progress->begin(), progress->end(), [](int p) { return p == 3; });
}

// Each progress number equals the targets passed in that sub-level, so the sum is the level's
// count: {3, 1, 0} gives 4.
int Application::getCheckpointsPassedForLevel(int levelNum) {
    const auto* progress = progressOf(levelNum);
    return progress ? std::accumulate(progress->begin(), progress->end(), 0) : 0;
}

bool Application::getHasReachedSubLevelCheckpoint() {
    return !goalsReachedPets.empty();
}

int Application::getBonusDistance(int levelNum) {
    const int* bonus = planetMembers(levelNum).bonus;
    return bonus ? *bonus : 0;
}

int Application::getUnlockedSubLevel(std::uint32_t levelNum) {
    const int* level = planetMembers(static_cast<int>(levelNum)).unlockedSubLevel;
    return level ? std::clamp(*level, 1, 5) : 1;
}

// The stored value is brought into 1 to 5 before the step, so 0 becomes 2 and 5 stays 5. An
// unknown planet reports 1 and stores nothing.
int Application::addSubLevelUnlocked(std::uint32_t levelNum) {
    int* level = planetMembers(static_cast<int>(levelNum)).unlockedSubLevel;
    if (!level)
        return 1;
    *level = std::min(std::clamp(*level, 1, 5) + 1, 5);
    return *level;
}

bool Application::getHasUnlockedNextWorld() {
    return planet_2 || planet_3 || planet_4;
}

std::string Application::getLevelName(int levelNum, int subLevelNum) {
    const std::string name = levelNum >= 1 && levelNum <= static_cast<int>(levelNames.size())
                                 ? levelNames[static_cast<std::size_t>(levelNum - 1)]
                                 : std::string();
    return name + " - " + std::to_string(subLevelNum);
}

void Application::setHatUnlocked(int hatType) {
    if (hatType >= 0 && hatType < static_cast<int>(hat_ul.size()))
        hat_ul[static_cast<std::size_t>(hatType)] = 1;
}

// Stored one higher than the hat type, so hat 12 is kept as 13; code reading the field must
// subtract 1.
void Application::setPetHatType(const std::string& petType, int hatType) {
    if (int* worn = petMembers(petType).hat)
        *worn = hatType + 1;
}

// Follows the order of the hats list, not numeric order, and gives -1 when no locked hat is left.
// Hat numbers beyond the end of hat_ul are skipped.
int Application::getNextAvailableHat() {
    for (int hat : hats)
        if (hat < static_cast<int>(hat_ul.size()) && hat_ul[static_cast<std::size_t>(hat)] == 0)
            return hat;
    return -1;
}

std::vector<int> Application::getPetHatsList(const std::string& petType) {
    std::vector<int> list = {0};
    if (const auto* own = petMembers(petType).hats)
        list.insert(list.end(), own->begin(), own->end());
    list.insert(list.end(), hats.begin(), hats.end());
    return list;
}

// Prices are matched to the pet's own hats by position: with hats {47, 6, 30} and prices {5, 10,
// 15}, hat 6 costs 10. A hat outside the pet's own list costs 0 here.
int Application::getPetHatCost(const std::string& currentPet, int hatType) {
    const PetMembers pet = petMembers(currentPet);
    const auto* own = pet.hats;
    const auto* prices = pet.hatPrices;
    if (!own || !prices)
        return 0;
    auto it = std::find(own->begin(), own->end(), hatType);
    if (it == own->end())
        return 0;
    const auto place = static_cast<std::size_t>(it - own->begin());
    return place < prices->size() ? (*prices)[place] : 0;
}

bool Application::getHasPassedObjective(const std::string& requirementType, int requirementValue) {
    // Only known requirement types go on to getNumber, so another property name cannot serve as an
    // objective counter.
    if (std::find(ObjectiveRequirementType::all.begin(), ObjectiveRequirementType::all.end(),
                  requirementType) == ObjectiveRequirementType::all.end())
        return false;
    const auto counter = getNumber(requirementType);
    if (!counter)
        return false;
    // This requirement is an upper limit, while the others are minimums to reach.
    if (requirementType == ObjectiveRequirementType::PETS_USED)
        return *counter <= requirementValue;
    return *counter >= requirementValue;
}

int Application::getObjectiveCompleteCount(int levelNum) {
    auto set = setOf(levelNum);
    return set ? set->completedCount() : 0;
}

int Application::getAllObjectiveCompleteCount() {
    int total = 0;
    for (int level = 1; level < worldTotal; ++level)
        total += getObjectiveCompleteCount(level);
    return total;
}

// A level without an objective set counts as incomplete.
bool Application::getAllObjectivesComplete() {
    for (int level = 1; level < worldTotal; ++level) {
        auto set = setOf(level);
        if (!set || !set->allCompleted())
            return false;
    }
    return true;
}

void Application::navigateToRatePage() {
    if (hooks.openUrl)
        hooks.openUrl(std::string("market://details?id=") + packageName);
}

} // namespace game
