/*
 * Holds the game's shared state in static members and hands out ways to reach it: by name through
 * one lookup table, by pet or planet as a bundle of pointers, and by currency or price level.
 * These pointers lead to the live members, so writing through one changes the state at once.
 * setEnvironment comes before startup, which takes the storage directory and writer from it, sets
 * launch values, creates the key-value store, and then loads or resets the profile and validates
 * it. Clock, volume, broadcasts and tracking go through optional hooks.
 */
#include "Application.hpp"

#include "global/InPlayFlag.hpp"
#include "profile/ProfileCodec.hpp"

#include "platform/storage/FilesystemFreeSpaceProbe.hpp"

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <unordered_map>

namespace game {

namespace {

ProfileEnvironment environment_;
// Null until startup runs with a storage directory. Another startup replaces the store, so a
// pointer got from keyValueStore() must not be kept across it.
std::unique_ptr<platform::KeyValueStore> keyValueStore_;
// The key-value store is given this object's address, so startup refills it in place.
platform::ClassAliasRegistry aliases_;

// Maps a name to a typed pointer to the member. The variant alternative follows from the member's
// declared type, so changing that type also changes which typed lookups accept the name. A member
// left out here is unknown to findMember and to the accessors built on it. emplace keeps the first
// entry of a repeated name and ignores the later one. The keys are string literals, so the views
// stay valid for the whole run.
std::unordered_map<std::string_view, Application::MemberRef> buildMemberTable() {
    using A = Application;
    std::unordered_map<std::string_view, Application::MemberRef> m;
    // The saved profile.
    m.emplace("version", &A::version);
    m.emplace("gamePlays", &A::gamePlays);
    m.emplace("rateWaitGameplays", &A::rateWaitGameplays);
    m.emplace("hasRated", &A::hasRated);
    m.emplace("isAdsRemoved", &A::isAdsRemoved);
    m.emplace("fuelsTotal", &A::fuelsTotal);
    m.emplace("boostsTotal", &A::boostsTotal);
    m.emplace("planetProgress_1", &A::planetProgress_1);
    m.emplace("planetProgress_2", &A::planetProgress_2);
    m.emplace("planetProgress_3", &A::planetProgress_3);
    m.emplace("planetProgress_4", &A::planetProgress_4);
    m.emplace("isUnlimitedPlayEnabled", &A::isUnlimitedPlayEnabled);
    m.emplace("isCoinDoublerEnabled", &A::isCoinDoublerEnabled);
    m.emplace("coinDoublerStartDate", &A::coinDoublerStartDate);
    m.emplace("lockedDate", &A::lockedDate);
    m.emplace("lastAdTime", &A::lastAdTime);
    m.emplace("lockedLives", &A::lockedLives);
    m.emplace("planetLevel_1", &A::planetLevel_1);
    m.emplace("planetLevel_2", &A::planetLevel_2);
    m.emplace("planetLevel_3", &A::planetLevel_3);
    m.emplace("planetLevel_4", &A::planetLevel_4);
    m.emplace("tut1", &A::tut1);
    m.emplace("tut2", &A::tut2);
    m.emplace("tut3", &A::tut3);
    m.emplace("tut4", &A::tut4);
    m.emplace("tut5", &A::tut5);
    m.emplace("tut6", &A::tut6);
    m.emplace("tut7", &A::tut7);
    m.emplace("tut8", &A::tut8);
    m.emplace("tut9", &A::tut9);
    m.emplace("lvl_1_objectives", &A::lvl_1_objectives);
    m.emplace("lvl_2_objectives", &A::lvl_2_objectives);
    m.emplace("lvl_3_objectives", &A::lvl_3_objectives);
    m.emplace("lvl_4_objectives", &A::lvl_4_objectives);
    m.emplace("cannon", &A::cannon);
    m.emplace("yourPetsArray", &A::yourPetsArray);
    m.emplace("cat_ul", &A::cat_ul);
    m.emplace("bunny_ul", &A::bunny_ul);
    m.emplace("bear_ul", &A::bear_ul);
    m.emplace("monkey_ul", &A::monkey_ul);
    m.emplace("dog_ul", &A::dog_ul);
    m.emplace("croc_ul", &A::croc_ul);
    m.emplace("chicken_ul", &A::chicken_ul);
    m.emplace("total_stars", &A::total_stars);
    m.emplace("total_paws", &A::total_paws);
    m.emplace("total_coins", &A::total_coins);
    m.emplace("bestDist_1", &A::bestDist_1);
    m.emplace("bestDist_2", &A::bestDist_2);
    m.emplace("bestDist_3", &A::bestDist_3);
    m.emplace("bestDist_4", &A::bestDist_4);
    m.emplace("currentLevel", &A::currentLevel);
    m.emplace("currentSubLevel", &A::currentSubLevel);
    m.emplace("planet_1", &A::planet_1);
    m.emplace("planet_2", &A::planet_2);
    m.emplace("planet_3", &A::planet_3);
    m.emplace("planet_4", &A::planet_4);
    m.emplace("monkey_rocketFuel", &A::monkey_rocketFuel);
    m.emplace("dog_rocketFuel", &A::dog_rocketFuel);
    m.emplace("bear_rocketFuel", &A::bear_rocketFuel);
    m.emplace("cat_rocketFuel", &A::cat_rocketFuel);
    m.emplace("bunny_rocketFuel", &A::bunny_rocketFuel);
    m.emplace("croc_rocketFuel", &A::croc_rocketFuel);
    m.emplace("chicken_rocketFuel", &A::chicken_rocketFuel);
    m.emplace("hat_ul", &A::hat_ul);
    m.emplace("cat_hat", &A::cat_hat);
    m.emplace("bunny_hat", &A::bunny_hat);
    m.emplace("monkey_hat", &A::monkey_hat);
    m.emplace("bear_hat", &A::bear_hat);
    m.emplace("dog_hat", &A::dog_hat);
    m.emplace("croc_hat", &A::croc_hat);
    m.emplace("chicken_hat", &A::chicken_hat);
    m.emplace("cat_coinMagnet", &A::cat_coinMagnet);
    m.emplace("bunny_coinMagnet", &A::bunny_coinMagnet);
    m.emplace("monkey_coinMagnet", &A::monkey_coinMagnet);
    m.emplace("bear_coinMagnet", &A::bear_coinMagnet);
    m.emplace("dog_coinMagnet", &A::dog_coinMagnet);
    m.emplace("croc_coinMagnet", &A::croc_coinMagnet);
    m.emplace("chicken_coinMagnet", &A::chicken_coinMagnet);
    // Launch values.
    m.emplace("selectedLevel", &A::selectedLevel);
    m.emplace("loadedLevel", &A::loadedLevel);
    m.emplace("inPlay", &A::inPlay);
    m.emplace("isGameActive", &A::isGameActive);
    m.emplace("isMuted", &A::isMuted);
    m.emplace("isMusicMuted", &A::isMusicMuted);
    m.emplace("isHudVisible", &A::isHudVisible);
    m.emplace("jukeBox", &A::jukeBox);
    m.emplace("loopSlide", &A::loopSlide);
    m.emplace("loopJetPack", &A::loopJetPack);
    m.emplace("tutGetStuff", &A::tutGetStuff);
    m.emplace("sessionCanNotAffordCount", &A::sessionCanNotAffordCount);
    m.emplace("saveEnabled", &A::saveEnabled);
    m.emplace("isSaving", &A::isSaving);
    m.emplace("isSaveDirty", &A::isSaveDirty);
    m.emplace("saveId", &A::saveId);
    m.emplace("lastSaveFailed", &A::lastSaveFailed);
    m.emplace("saveFailedCount", &A::saveFailedCount);
    // Per-play counters.
    m.emplace("distance", &A::distance);
    // The count of the current play; wallet("coins") leads to total_coins instead, and the same
    // goes for paws.
    m.emplace("coins", &A::coins);
    m.emplace("paws", &A::paws);
    m.emplace("fuels", &A::fuels);
    m.emplace("boosts", &A::boosts);
    m.emplace("boostDist", &A::boostDist);
    m.emplace("slideDist", &A::slideDist);
    m.emplace("runDist", &A::runDist);
    m.emplace("nearMiss", &A::nearMiss);
    m.emplace("petsUsed", &A::petsUsed);
    m.emplace("cannonBoostDist", &A::cannonBoostDist);
    // Tables.
    m.emplace("petsArray", &A::petsArray);
    m.emplace("petPrice", &A::petPrice);
    m.emplace("pawPrice", &A::pawPrice);
    m.emplace("pawTokenDistance", &A::pawTokenDistance);
    m.emplace("rocketPrice_0", &A::rocketPrice_0);
    m.emplace("rocketPrice_1", &A::rocketPrice_1);
    m.emplace("rocketPrice_2", &A::rocketPrice_2);
    m.emplace("magnetPrice_0", &A::magnetPrice_0);
    m.emplace("magnetPrice_1", &A::magnetPrice_1);
    m.emplace("magnetPrice_2", &A::magnetPrice_2);
    m.emplace("fuel_0", &A::fuel_0);
    m.emplace("fuel_1", &A::fuel_1);
    m.emplace("fuel_2", &A::fuel_2);
    m.emplace("fuel_3", &A::fuel_3);
    m.emplace("cannonPrice_1", &A::cannonPrice_1);
    m.emplace("cannonPrice_2", &A::cannonPrice_2);
    m.emplace("cannonPrice_3", &A::cannonPrice_3);
    m.emplace("cannonSpeed", &A::cannonSpeed);
    m.emplace("cannon_markerSpeed", &A::cannon_markerSpeed);
    m.emplace("planet_cost_1", &A::planet_cost_1);
    m.emplace("planet_cost_2", &A::planet_cost_2);
    m.emplace("planet_cost_3", &A::planet_cost_3);
    m.emplace("planet_cost_4", &A::planet_cost_4);
    m.emplace("planet_bonus_1", &A::planet_bonus_1);
    m.emplace("planet_bonus_2", &A::planet_bonus_2);
    m.emplace("planet_bonus_3", &A::planet_bonus_3);
    m.emplace("planet_bonus_4", &A::planet_bonus_4);
    m.emplace("rocketTime_1", &A::rocketTime_1);
    m.emplace("rocketTime_2", &A::rocketTime_2);
    m.emplace("rocketTime_3", &A::rocketTime_3);
    m.emplace("rocketTime_4", &A::rocketTime_4);
    m.emplace("levelNames", &A::levelNames);
    m.emplace("planetTarget_1", &A::planetTarget_1);
    m.emplace("planetTarget_2", &A::planetTarget_2);
    m.emplace("planetTarget_3", &A::planetTarget_3);
    m.emplace("planetTarget_4", &A::planetTarget_4);
    m.emplace("cat_hats", &A::cat_hats);
    m.emplace("bunny_hats", &A::bunny_hats);
    m.emplace("monkey_hats", &A::monkey_hats);
    m.emplace("bear_hats", &A::bear_hats);
    m.emplace("dog_hats", &A::dog_hats);
    m.emplace("croc_hats", &A::croc_hats);
    m.emplace("chicken_hats", &A::chicken_hats);
    m.emplace("cat_hatsPrice", &A::cat_hatsPrice);
    m.emplace("bunny_hatsPrice", &A::bunny_hatsPrice);
    m.emplace("monkey_hatsPrice", &A::monkey_hatsPrice);
    m.emplace("bear_hatsPrice", &A::bear_hatsPrice);
    m.emplace("dog_hatsPrice", &A::dog_hatsPrice);
    m.emplace("croc_hatsPrice", &A::croc_hatsPrice);
    m.emplace("chicken_hatsPrice", &A::chicken_hatsPrice);
    m.emplace("hats", &A::hats);
    m.emplace("lvl_1_objectives_info", &A::lvl_1_objectives_info);
    m.emplace("lvl_2_objectives_info", &A::lvl_2_objectives_info);
    m.emplace("lvl_3_objectives_info", &A::lvl_3_objectives_info);
    m.emplace("lvl_4_objectives_info", &A::lvl_4_objectives_info);
    return m;
}

// Gives null both for an unknown name and for a member of another type. There is no conversion:
// asking for int on a bool or double member yields null, where getNumber would read it.
template <typename T> T* memberAs(std::string_view name) {
    auto ref = Application::findMember(name);
    if (!ref)
        return nullptr;
    auto* p = std::get_if<T*>(&*ref);
    return p ? *p : nullptr;
}

} // namespace

// The table is built on the first call and shared by later ones. The result is a copy of the
// entry, but the pointer inside still leads to the member itself.
std::optional<Application::MemberRef> Application::findMember(std::string_view name) {
    static const auto table = buildMemberTable();
    auto it = table.find(name);
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

// Reads a numeric or bool member as a double. An unknown name and a member that is neither, such
// as a list, both give no value, so a caller cannot tell the two apart.
std::optional<double> Application::getNumber(std::string_view name) {
    auto ref = findMember(name);
    if (!ref)
        return std::nullopt;
    // get_if returns a pointer to the stored pointer, hence the double dereference here and below.
    if (auto* p = std::get_if<int*>(&*ref))
        return **p;
    if (auto* p = std::get_if<std::uint32_t*>(&*ref))
        return **p;
    if (auto* p = std::get_if<double*>(&*ref))
        return **p;
    if (auto* p = std::get_if<bool*>(&*ref))
        return **p ? 1 : 0;
    return std::nullopt;
}

// Converts the value to the member's own type and returns false, with the member unchanged, when
// the name is unknown, the value does not fit or the type is not numeric or bool. It raises no
// save flag itself.
bool Application::setNumber(std::string_view name, double value) {
    auto ref = findMember(name);
    // NaN has to be stopped here: it compares false with both range limits below, would pass them,
    // and converting it to an integer is undefined. Infinity is refused for double members too.
    if (!ref || !std::isfinite(value))
        return false;
    if (auto* p = std::get_if<int*>(&*ref)) {
        // The range is checked before the cast because an out-of-range conversion is undefined.
        // Inside the range the fraction is cut toward zero: 2.9 is stored as 2 and -2.9 as -2,
        // while 3000000000 is refused.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return false;
        **p = static_cast<int>(value);
    } else if (auto* u = std::get_if<std::uint32_t*>(&*ref)) {
        // The sign is tested before truncation, so -0.5 is refused here although an int member
        // would take it as 0. 3000000000 fits, as the limit is 4294967295.
        if (value < 0 || value > std::numeric_limits<std::uint32_t>::max())
            return false;
        **u = static_cast<std::uint32_t>(value);
    } else if (auto* d = std::get_if<double*>(&*ref)) {
        **d = value;
    } else if (auto* b = std::get_if<bool*>(&*ref)) {
        **b = value != 0;
    } else {
        // The name exists but its member is a list or another type that a single number cannot
        // fill.
        return false;
    }
    return true;
}

// For members declared int; bool, double and unsigned ones give null, so check the result before
// using it.
int* Application::intMember(std::string_view name) {
    return memberAs<int>(name);
}

std::vector<int>* Application::intListMember(std::string_view name) {
    return memberAs<std::vector<int>>(name);
}

Application::ProgressSet* Application::objectivesMember(std::string_view name) {
    return memberAs<ProgressSet>(name);
}

// Finds the pointers that belong to one pet, so callers need not build names such as "cat_hat".
// The match is exact and case-sensitive.
Application::PetMembers Application::petMembers(std::string_view petType) {
    using A = Application;
    struct Row {
        std::string_view name;
        PetMembers members;
    };
    // The pointers are positional and must follow the field order of PetMembers. Where
    // neighbouring fields share a type, a swapped pair would still compile and mix up the pet's
    // data. The rows hold addresses, not values, so building them once is enough.
    static const Row rows[] = {
        {"cat",
         {&A::cat_ul, &A::cat_rocketFuel, &A::cat_coinMagnet, &A::cat_hat, &A::cat_hats,
          &A::cat_hatsPrice}},
        {"bunny",
         {&A::bunny_ul, &A::bunny_rocketFuel, &A::bunny_coinMagnet, &A::bunny_hat, &A::bunny_hats,
          &A::bunny_hatsPrice}},
        {"monkey",
         {&A::monkey_ul, &A::monkey_rocketFuel, &A::monkey_coinMagnet, &A::monkey_hat,
          &A::monkey_hats, &A::monkey_hatsPrice}},
        {"bear",
         {&A::bear_ul, &A::bear_rocketFuel, &A::bear_coinMagnet, &A::bear_hat, &A::bear_hats,
          &A::bear_hatsPrice}},
        {"dog",
         {&A::dog_ul, &A::dog_rocketFuel, &A::dog_coinMagnet, &A::dog_hat, &A::dog_hats,
          &A::dog_hatsPrice}},
        {"croc",
         {&A::croc_ul, &A::croc_rocketFuel, &A::croc_coinMagnet, &A::croc_hat, &A::croc_hats,
          &A::croc_hatsPrice}},
        {"chicken",
         {&A::chicken_ul, &A::chicken_rocketFuel, &A::chicken_coinMagnet, &A::chicken_hat,
          &A::chicken_hats, &A::chicken_hatsPrice}},
    };
    for (const auto& row : rows)
        if (row.name == petType)
            return row.members;
    // An unknown pet gets a value-initialized PetMembers rather than an error; resetLaunchValues
    // dereferences the result unchecked, so each name in petsArray needs a row above.
    return {};
}

// Planet numbers start at 1, like the member suffixes: 1 gives planet_1 and its companions, while
// 0 and 5 fall to the default and give a value-initialized result.
Application::PlanetMembers Application::planetMembers(int levelNum) {
    using A = Application;
    switch (levelNum) {
    case 1:
        // Order matters here as well: planetProgress and bestDist are lists of the same type, so
        // exchanging them would not be caught at compile time.
        return {&A::planet_1,       &A::planetLevel_1,    &A::planetProgress_1,
                &A::bestDist_1,     &A::lvl_1_objectives, &A::lvl_1_objectives_info,
                &A::planetTarget_1, &A::planet_cost_1,    &A::planet_bonus_1,
                &A::rocketTime_1};
    case 2:
        return {&A::planet_2,       &A::planetLevel_2,    &A::planetProgress_2,
                &A::bestDist_2,     &A::lvl_2_objectives, &A::lvl_2_objectives_info,
                &A::planetTarget_2, &A::planet_cost_2,    &A::planet_bonus_2,
                &A::rocketTime_2};
    case 3:
        return {&A::planet_3,       &A::planetLevel_3,    &A::planetProgress_3,
                &A::bestDist_3,     &A::lvl_3_objectives, &A::lvl_3_objectives_info,
                &A::planetTarget_3, &A::planet_cost_3,    &A::planet_bonus_3,
                &A::rocketTime_3};
    case 4:
        return {&A::planet_4,       &A::planetLevel_4,    &A::planetProgress_4,
                &A::bestDist_4,     &A::lvl_4_objectives, &A::lvl_4_objectives_info,
                &A::planetTarget_4, &A::planet_cost_4,    &A::planet_bonus_4,
                &A::rocketTime_4};
    default:
        return {};
    }
}

// Leads to the running totals, not the counters of the current play. An unknown currency gives
// null, which callers must test before they add or subtract.
int* Application::wallet(std::string_view currency) {
    if (currency == "coins")
        return &total_coins;
    if (currency == "paws")
        return &total_paws;
    if (currency == "stars")
        return &total_stars;
    return nullptr;
}

namespace {

// Picks the entry for a level from a table whose first entry stands for level `first`. Levels
// before or past the table give null. For example, with three entries and first = 1, level 3 gives
// place 2, the last entry, and level 4 gives place 3, which is refused.
int* atLevel(std::initializer_list<int*> table, int first, int level) {
    const int place = level - first;
    if (place < 0 || place >= static_cast<int>(table.size()))
        return nullptr;
    // The list's backing array ends with the caller's full expression, but the pointer is copied
    // out of it and refers to a static member, so it stays valid.
    return table.begin()[place];
}

} // namespace

int* Application::rocketPrice(int level) {
    return atLevel({&rocketPrice_0, &rocketPrice_1, &rocketPrice_2}, 0, level);
}

int* Application::magnetPrice(int level) {
    return atLevel({&magnetPrice_0, &magnetPrice_1, &magnetPrice_2}, 0, level);
}

int* Application::fuelTank(int level) {
    // Four entries, one more than the rocket and magnet price tables: level 3 has a tank here,
    // while rocketPrice(3) and magnetPrice(3) are null.
    return atLevel({&fuel_0, &fuel_1, &fuel_2, &fuel_3}, 0, level);
}

int* Application::cannonPrice(int level) {
    // Counts from 1, unlike the tables above, so level 0 gives null. resetLaunchValues starts
    // `cannon` at 1.
    return atLevel({&cannonPrice_1, &cannonPrice_2, &cannonPrice_3}, 1, level);
}

// Leaves cannonBoostDist alone; resetLaunchValues clears that one separately.
void Application::resetPlayCounters() {
    distance = runDist = 0;
    coins = paws = fuels = boosts = boostDist = slideDist = nearMiss = petsUsed = 0;
}

// Call before startup, which creates the store from this environment; changing it afterwards moves
// profilePath but not a store that already exists.
void Application::setEnvironment(ProfileEnvironment environment) {
    environment_ = std::move(environment);
    // A caller that supplies no probe gets the one that asks the real file system, so the member
    // is set after this call.
    if (!environment_.freeSpace)
        environment_.freeSpace = std::make_shared<platform::FilesystemFreeSpaceProbe>();
}

const ProfileEnvironment& Application::environment() {
    return environment_;
}

// With an empty storage directory this is a bare file name, relative to the working directory,
// which is why startup tests the directory before it uses the path.
std::filesystem::path Application::profilePath() {
    return environment_.storageDirectory / playerFileName;
}

const platform::ClassAliasRegistry& Application::classAliases() {
    return aliases_;
}

// The caller does not own the store and gets null when there is no storage directory or startup
// has not run.
platform::KeyValueStore* Application::keyValueStore() {
    return keyValueStore_.get();
}

// Time in milliseconds since the start of 1970, fractions of a millisecond cut off. A hook
// replaces the system clock and has to answer on the same scale, because its result is stored in
// the same date members.
double Application::dateNow() {
    if (hooks.dateNow)
        return hooks.dateNow();
    using namespace std::chrono;
    // A double holds whole numbers exactly up to 2^53, far above such a count, so nothing is lost.
    return static_cast<double>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void Application::broadcast(const std::string& type) {
    if (hooks.broadcast)
        hooks.broadcast(type);
}

// `value` is passed on as given, so the hook can tell a missing value from 0. Without a hook the
// event is dropped.
void Application::track(const std::string& category, const std::string& action,
                        std::optional<int> value) {
    if (hooks.trackEvent)
        hooks.trackEvent(category, action, value);
}

// Puts the members back in memory and writes no file. It assigns the mute flags directly, without
// the volume hooks, and leaves saveEnabled as it is, so a choice made before startup still holds
// there.
void Application::resetLaunchValues() {
    // The saved members at their launch values.
    version = 3;
    gamePlays = 0;
    rateWaitGameplays = 30;
    hasRated = false;
    isAdsRemoved = true;
    fuelsTotal = boostsTotal = 0;
    // assign replaces the whole list, so a longer or shorter one from an earlier profile ends as
    // five zeros.
    for (auto* list : {&planetProgress_1, &planetProgress_2, &planetProgress_3, &planetProgress_4,
                       &bestDist_1, &bestDist_2, &bestDist_3, &bestDist_4})
        list->assign(5, 0);
    isUnlimitedPlayEnabled = true;
    isCoinDoublerEnabled = false;
    // Having no date differs from 0, which would be a real moment on dateNow's scale.
    coinDoublerStartDate.reset();
    // Uses the dateNow hook when there is one, so a controlled clock has to be installed before
    // this runs.
    lockedDate = dateNow();
    lastAdTime.reset();
    lockedLives = maxLockedLives;
    planetLevel_1 = planetLevel_2 = planetLevel_3 = planetLevel_4 = 1;
    tut1 = tut2 = tut3 = tut4 = tut5 = tut6 = tut7 = tut8 = tut9 = false;
    lvl_1_objectives = lvl_2_objectives = lvl_3_objectives = lvl_4_objectives = nullptr;
    cannon = 1;
    // This list and the _ul flags agree at launch: cat is listed and its flag is true, while the
    // other six pets are unlisted with theirs false.
    yourPetsArray = {"cat"};
    cat_ul = true;
    bunny_ul = bear_ul = monkey_ul = dog_ul = croc_ul = chicken_ul = false;
    total_stars = total_paws = total_coins = 0;
    currentLevel = currentSubLevel = 1;
    planet_1 = true;
    planet_2 = planet_3 = planet_4 = false;
    // Sized first, since the next line writes entry 0; hatTotal must therefore be at least 1.
    hat_ul.assign(hatTotal, 0);
    hat_ul[0] = 1;
    // Walks petsArray, so that table has to be filled beforehand; with an empty one the pets would
    // keep their old fuel, hat and magnet values.
    for (const auto& pet : petsArray) {
        const PetMembers members = petMembers(pet);
        *members.rocketFuel = 0;
        *members.hat = 1;
        *members.coinMagnet = 0;
    }
    // Launch values.
    selectedLevel = 1;
    loadedLevel = 0;
    sessionResults = nullptr;
    goalsReachedPets.clear();
    inPlay = isGameActive = true;
    isMuted = isMusicMuted = false;
    isHudVisible = true;
    jukeBox = 0;
    loopSlide = loopJetPack = false;
    tutGetStuff = false;
    sessionCanNotAffordCount = 0;
    isSaving = isSaveDirty = false;
    saveId = 0;
    lastSaveFailed = false;
    saveFailedCount = 0;
    hasUnsavedChanges = false;
    InPlayFlag::reset();
    isProfileLeftUnread = false;
    resetPlayCounters();
    // Not covered by resetPlayCounters, so it needs its own line.
    cannonBoostDist = 0;
}

// Can run again: state, aliases and store are rebuilt from the start. The result is true on each
// path, including when there is no stored profile.
bool Application::startup() {
    // Comes before the reset, which reads petsArray and sets the members of the pets it names.
    fillTables();
    resetLaunchValues();
    resetSaveScheduling();
    // Emptied first so that a repeated startup does not register onto the aliases of the previous
    // one. This comes before the store is created, which then receives a filled registry.
    aliases_ = {};
    ProfileCodec::registerAliases(aliases_);
    // Without an app-storage directory there is nowhere to keep the store.
    keyValueStore_ =
        environment_.storageDirectory.empty()
            ? nullptr
            : std::make_unique<platform::KeyValueStore>(
                  environment_.storageDirectory, keyValueStoreName, environment_.writer, &aliases_);
    // Temporaries of writes a kill cut short, the profile's and the store's.
    if (!environment_.storageDirectory.empty() && saveEnabled) {
        // Has to happen before loadAll, resetSave or the game can start a write to these targets,
        // as removeStaleTemporaries requires. The store is not null here, because the same
        // directory test decided its creation.
        platform::AtomicFileWriter::removeStaleTemporaries(profilePath());
        platform::AtomicFileWriter::removeStaleTemporaries(keyValueStore_->filePath());
    }
    // The error_code overload of exists reports a file system error here instead of throwing. With
    // saving turned off, resetSave runs even when a profile file is present.
    std::error_code error;
    if (!saveEnabled || environment_.storageDirectory.empty() ||
        !std::filesystem::exists(profilePath(), error))
        resetSave();
    else
        loadAll();
    // Runs after both branches, so loaded and freshly reset data pass through the same checks.
    validateData();
    return true;
}

// Hands the delay to InPlayFlag and does not write inPlay itself.
void Application::togglePause(int delayTime) {
    InPlayFlag::flip(delayTime);
}

// The flag is stored before the hook runs, so a hook that reads isMuted sees the new value. Muting
// sends volume 0 and unmuting sends full volume 1, not an earlier level.
void Application::setAudioMute(bool value) {
    isMuted = value;
    if (hooks.setGlobalVolume)
        hooks.setGlobalVolume(value ? 0 : 1);
}

// Separate from isMuted: changing one leaves the other flag as it was, and each has its own hook.
void Application::setMusicMute(bool value) {
    isMusicMuted = value;
    if (hooks.setMusicVolume)
        hooks.setMusicVolume(value ? 0 : 1);
}

// Stores the flag and calls no hook, so whatever draws the HUD has to read isHudVisible.
void Application::setHudVisible(bool value) {
    isHudVisible = value;
}

} // namespace game
