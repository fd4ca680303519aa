/*
 * Supplies the game's fixed data: the names of the saved properties, prices, distances, hat lists
 * and the objective definitions. Objectives pass through two stages. First, fillTables combines
 * the requirement types with their values and rewards into one info table per planet; then
 * buildObjectives turns a planet's table into a new set of challenge records. Many lists are
 * matched purely by position, so inserting, removing or reordering an entry in one means doing the
 * same in its partners.
 */
#include "Application.hpp"

#include "engine/constants/ObjectiveRequirementType.hpp"

#include <utility>

namespace game {

// Per-planet names end in 1 to 4. Six pets have an unlock name ending in _ul; the cat, whose price
// is 0, has none.
const std::vector<std::string> Application::savePropertyNames = {
    "version",
    "gamePlays",
    "rateWaitGameplays",
    "hasRated",
    "isAdsRemoved",
    "fuelsTotal",
    "boostsTotal",
    "planetProgress_1",
    "planetProgress_2",
    "planetProgress_3",
    "planetProgress_4",
    "isUnlimitedPlayEnabled",
    "isCoinDoublerEnabled",
    "coinDoublerStartDate",
    "lockedDate",
    "lastAdTime",
    "lockedLives",
    "planetLevel_1",
    "planetLevel_2",
    "planetLevel_3",
    "planetLevel_4",
    "tut1",
    "tut2",
    "tut3",
    "tut4",
    "tut5",
    "tut6",
    "tut7",
    "tut8",
    "tut9",
    "lvl_1_objectives",
    "lvl_2_objectives",
    "lvl_3_objectives",
    "lvl_4_objectives",
    "cannon",
    "yourPetsArray",
    "bunny_ul",
    "bear_ul",
    "monkey_ul",
    "dog_ul",
    "croc_ul",
    "chicken_ul",
    "total_stars",
    "total_paws",
    "total_coins",
    "bestDist_1",
    "bestDist_2",
    "bestDist_3",
    "bestDist_4",
    "currentLevel",
    "currentSubLevel",
    "planet_1",
    "planet_2",
    "planet_3",
    "planet_4",
    "monkey_rocketFuel",
    "dog_rocketFuel",
    "bear_rocketFuel",
    "cat_rocketFuel",
    "bunny_rocketFuel",
    "croc_rocketFuel",
    "chicken_rocketFuel",
    "hat_ul",
    "cat_hat",
    "bunny_hat",
    "monkey_hat",
    "bear_hat",
    "dog_hat",
    "croc_hat",
    "chicken_hat",
    "cat_coinMagnet",
    "bunny_coinMagnet",
    "monkey_coinMagnet",
    "bear_coinMagnet",
    "dog_coinMagnet",
    "croc_coinMagnet",
    "chicken_coinMagnet",
};

namespace {

using Rt = ObjectiveRequirementType;

// For exactly 1 the singular phrase is used without a number, as it brings its own article: 1
// gives "a boost" and 2 gives "2 boosts".
std::string countOf(int value, const std::string& one, const std::string& many) {
    return value == 1 ? one : std::to_string(value) + " " + many;
}

// Turns a requirement into the sentence for the player. A type without a branch gives an empty
// string, so a new requirement type needs its own sentence here.
std::string describe(std::string_view type, int value, int planet) {
    const std::string v = std::to_string(value);
    if (type == Rt::CANNON_DISTANCE)
        return "Launch " + v + "m from the cannon";
    if (type == Rt::COINS)
        return "Collect " + v + " coins in a single play";
    if (type == Rt::FUELS)
        return "Collect " + countOf(value, "a fuel token", "fuel tokens") + " in a single play";
    if (type == Rt::PAWS)
        return "Collect " + countOf(value, "a paw token", "paw tokens") + " in a single play";
    if (type == Rt::BOOSTS)
        return "Collect " + countOf(value, "a boost", "boosts") + " in a single play";
    if (type == Rt::SLIDE_DISTANCE)
        return "Slide for a total of " + v + "m";
    if (type == Rt::BOOST_DISTANCE)
        return "Boost for a total of " + v + "m";
    if (type == Rt::NEAR_MISS)
        return "Have " + countOf(value, "a near miss", "near misses") + " with a rocket";
    if (type == Rt::RUN_DISTANCE)
        return "Run on the ground for " + v + "m";
    if (type == Rt::PETS_USED)
        return planet <= 2 ? "Beat the level checkpoint with fewer than 2 pets"
                           : "Beat the best distance with 1 pet";
    return {};
}

// Requirement types of each sub-level, in the order that fixes the record ids.
const std::vector<std::vector<std::string_view>> subLevelTypes = {
    {Rt::CANNON_DISTANCE, Rt::COINS, Rt::FUELS, Rt::PAWS},
    {Rt::SLIDE_DISTANCE, Rt::NEAR_MISS, Rt::COINS, Rt::FUELS, Rt::PAWS},
    {Rt::SLIDE_DISTANCE, Rt::NEAR_MISS, Rt::BOOST_DISTANCE, Rt::COINS, Rt::FUELS, Rt::PAWS},
    {Rt::SLIDE_DISTANCE, Rt::NEAR_MISS, Rt::BOOST_DISTANCE, Rt::COINS, Rt::FUELS, Rt::PAWS},
    {Rt::BOOSTS, Rt::RUN_DISTANCE, Rt::PETS_USED, Rt::COINS, Rt::FUELS, Rt::PAWS},
};

using ValueReward = std::pair<int, int>;
// [planet][sub-level][place] = requirement value, reward in coins.
const std::vector<std::vector<std::vector<ValueReward>>> definitions = {
    {
        {{40, 75}, {15, 75}, {1, 75}, {1, 75}},
        {{10, 100}, {1, 100}, {25, 100}, {1, 100}, {1, 100}},
        {{20, 125}, {2, 125}, {75, 125}, {50, 125}, {1, 125}, {1, 125}},
        {{30, 150}, {2, 150}, {100, 150}, {50, 150}, {1, 150}, {1, 150}},
        {{2, 175}, {200, 175}, {2, 175}, {100, 175}, {2, 175}, {2, 175}},
    },
    {
        {{60, 200}, {75, 200}, {1, 200}, {1, 200}},
        {{15, 225}, {2, 225}, {125, 225}, {2, 225}, {2, 225}},
        {{25, 250}, {4, 250}, {125, 250}, {150, 250}, {2, 250}, {2, 250}},
        {{35, 275}, {4, 275}, {150, 275}, {125, 275}, {2, 275}, {2, 275}},
        {{2, 300}, {250, 300}, {2, 300}, {200, 300}, {3, 300}, {3, 300}},
    },
    {
        {{70, 325}, {175, 325}, {2, 325}, {2, 325}},
        {{25, 350}, {4, 350}, {250, 350}, {2, 325}, {2, 325}},
        {{35, 375}, {6, 375}, {175, 275}, {275, 375}, {2, 325}, {2, 325}},
        {{45, 400}, {6, 400}, {200, 275}, {300, 400}, {3, 325}, {3, 325}},
        {{2, 425}, {300, 425}, {1, 425}, {350, 425}, {4, 325}, {4, 325}},
    },
    {
        {{100, 450}, {300, 450}, {3, 325}, {3, 325}},
        {{35, 475}, {8, 475}, {350, 475}, {3, 325}, {3, 325}},
        {{55, 500}, {8, 500}, {250, 500}, {400, 500}, {4, 325}, {4, 325}},
        {{75, 525}, {10, 525}, {300, 500}, {500, 525}, {4, 325}, {4, 325}},
        {{3, 550}, {400, 550}, {1, 550}, {750, 550}, {5, 325}, {5, 325}},
    },
};

// Takes a planet from 1 to 4 and does no range check of its own. Types come from subLevelTypes,
// which the planets share, and numbers from definitions, so a type added to a sub-level needs a
// value and reward pair at the same place for all four planets. For planet 1, first sub-level,
// second place, COINS meets {15, 75}: "Collect 15 coins in a single play" for a reward of 75.
Application::InfoTable buildInfoTable(int planet) {
    Application::InfoTable table;
    for (std::size_t s = 0; s < subLevelTypes.size(); ++s) {
        std::vector<ObjectiveChallengeInfo> list;
        for (std::size_t i = 0; i < subLevelTypes[s].size(); ++i) {
            const auto [value, reward] = definitions[planet - 1][s][i];
            const std::string_view type = subLevelTypes[s][i];
            std::string text = describe(type, value, planet);
            if (planet == 1 && s == 3 && type == Rt::NEAR_MISS)
                text = "Have 4 near misses with a rocket"; // the sentence asks for more
            // The sentence can be moved because it is not used again, while the type is copied
            // into a string of its own.
            list.emplace_back(std::move(text), reward, std::string(type), value);
        }
        table.push_back(std::move(list));
    }
    return table;
}

} // namespace

// Assigns whole values and never appends, so a second call creates no duplicates, but it does
// overwrite any change made to these members since the first. The info tables are built here too,
// and buildObjectives depends on them.
void Application::fillTables() {
    petsArray = {"cat", "bunny", "monkey", "bear", "dog", "chicken", "croc"};
    // Matched to petsArray by position: the monkey is third and costs 2500.
    petPrice = {0, 1000, 2500, 5000, 9000, 13000, 17000};
    pawPrice = 2000;
    pawTokenDistance = 250;
    rocketPrice_0 = 400, rocketPrice_1 = 800, rocketPrice_2 = 2000;
    magnetPrice_0 = 1000, magnetPrice_1 = 2000, magnetPrice_2 = 4000;
    fuel_0 = 200, fuel_1 = 250, fuel_2 = 300, fuel_3 = 500;
    cannonPrice_1 = 2000, cannonPrice_2 = 5000, cannonPrice_3 = 10000;
    cannonSpeed = {0.3, 0.4, 0.5, 0.7};
    cannon_markerSpeed = 14;
    planet_cost_1 = 1, planet_cost_2 = 15, planet_cost_3 = 30, planet_cost_4 = 50;
    planet_bonus_1 = 150, planet_bonus_2 = 200, planet_bonus_3 = 300, planet_bonus_4 = 400;
    rocketTime_1 = 450, rocketTime_2 = 350, rocketTime_3 = 300, rocketTime_4 = 200;
    levelNames = {"World 1", "World 2", "World 3", "World 4"};
    // One row per sub-level, each with three rising distances. getSubLevelDistanceTarget picks the
    // column from the sub-level's progress, so the rows must keep three entries; its clamp allows
    // columns 0 to 2 without looking at the row's size.
    planetTarget_1 = {
        {100, 250, 300}, {350, 400, 450}, {400, 450, 500}, {450, 500, 550}, {550, 600, 700}};
    planetTarget_2 = {
        {800, 850, 900}, {850, 900, 1000}, {900, 950, 1000}, {950, 1000, 1100}, {1000, 1100, 1200}};
    planetTarget_3 = {{1200, 1300, 1400},
                      {1300, 1400, 1500},
                      {1400, 1500, 1600},
                      {1500, 1600, 1700},
                      {1600, 1750, 1900}};
    planetTarget_4 = {{1900, 2000, 2100},
                      {2200, 2300, 2400},
                      {2400, 2600, 2700},
                      {2800, 2900, 3000},
                      {3100, 3200, 3300}};
    // Hats belonging to one pet. None of these numbers appears in the shared hats list below, so
    // getPetHatsList, which joins the two, shows no hat twice.
    cat_hats = {47, 6, 30};
    bunny_hats = {11, 18, 28};
    monkey_hats = {44, 51, 2};
    bear_hats = {33, 53, 21};
    dog_hats = {67, 71, 56};
    croc_hats = {57, 39, 81};
    chicken_hats = {46, 10, 60};
    // One price for each of the pet's three hats, in the same order; the bear's second hat, 53,
    // therefore costs 10. A hat added without a price would cost 0 in getPetHatCost.
    for (auto* prices : {&cat_hatsPrice, &bunny_hatsPrice, &monkey_hatsPrice, &bear_hatsPrice,
                         &dog_hatsPrice, &croc_hatsPrice, &chicken_hatsPrice})
        *prices = {5, 10, 15};
    // The order is meaningful: getNextAvailableHat returns the first locked entry, so with
    // everything locked it offers 12, then 32, then 4.
    hats = {12, 32, 4,  5,  40, 16, 14, 17, 19, 20, 23, 24, 25, 26, 27, 1,  3,  7,  41, 8,
            9,  13, 15, 22, 29, 31, 36, 37, 38, 35, 34, 42, 45, 49, 50, 52, 54, 55, 58, 59,
            61, 63, 64, 65, 66, 68, 69, 70, 72, 73, 74, 75, 76, 77, 78, 79, 80, 82, 83, 84};
    lvl_1_objectives_info = buildInfoTable(1);
    lvl_2_objectives_info = buildInfoTable(2);
    lvl_3_objectives_info = buildInfoTable(3);
    lvl_4_objectives_info = buildInfoTable(4);
}

// Makes a new set on each call, so two calls for the same planet share no records. A planet
// outside 1 to 4 gets an empty set, not null, and the caller can use the result without a null
// test.
Application::ProgressSet Application::buildObjectives(int levelNum) {
    // The first planet's table stands for all of them, since fillTables fills the four together.
    // The check must come before the table is chosen and read.
    if (lvl_1_objectives_info.empty())
        fillTables(); // asked before start-up
    auto set = std::make_shared<ObjectiveProgressData>();
    const InfoTable* table = nullptr;
    switch (levelNum) {
    case 1:
        table = &lvl_1_objectives_info;
        break;
    case 2:
        table = &lvl_2_objectives_info;
        break;
    case 3:
        table = &lvl_3_objectives_info;
        break;
    case 4:
        table = &lvl_4_objectives_info;
        break;
    default:
        return set;
    }
    for (std::size_t s = 0; s < table->size(); ++s) {
        // Challenges are filed under sub-levels counted from 1, while the table counts from 0.
        const int subLevel = static_cast<int>(s) + 1;
        for (std::size_t i = 0; i < (*table)[s].size(); ++i) {
            const auto& info = (*table)[s][i];
            // The id joins the sub-level, from 1, and the place in its list, from 0: "2_0" is the
            // slide distance of sub-level 2, and "5_2" is the pets used challenge of sub-level 5.
            // Reordering subLevelTypes would attach existing ids to different challenges, so a new
            // type is least disruptive at the end of a list.
            set->addChallenge(subLevel, std::make_shared<ObjectiveChallengeData>(
                                            std::to_string(subLevel) + "_" + std::to_string(i),
                                            info.description, info.reward, info.requirementType,
                                            info.requirementValue, false));
        }
    }
    return set;
}

} // namespace game
