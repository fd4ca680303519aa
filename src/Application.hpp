#pragma once

#include "constants/ApplicationConstants.hpp"
#include "engine/data/GameGoalResultData.hpp"
#include "engine/data/GameSessionResultData.hpp"
#include "engine/data/ObjectiveChallengeInfo.hpp"
#include "engine/data/ObjectiveProgressData.hpp"
#include "profile/ApplicationHooks.hpp"
#include "profile/ProfileEnvironment.hpp"

#include "platform/serial/ClassAliasRegistry.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// The single holder of the game's state: the saved profile, the values of one launch,
// the counters of one play, the fixed economy tables and the rules over them. All
// members are class-wide. Callers read and write a single member directly, and the
// members of one pet, planet or currency or one level of a price table through the
// typed views (`petMembers`, `planetMembers`, `wallet`, `rocketPrice` and the other
// tables by level). Only the profile codec and a sub-quest's requirement, whose names
// come from data, reach members by their saved name.
class Application {
public:
    using Date = std::optional<double>; // milliseconds since 1970; none when absent
    using ProgressSet = std::shared_ptr<ObjectiveProgressData>;
    using InfoTable = std::vector<std::vector<ObjectiveChallengeInfo>>; // per sub-level

    // ---- The saved profile (in the order of `savePropertyNames`) ----
    static inline int version = 3;
    static inline int gamePlays = 0;
    static inline int rateWaitGameplays = 30;
    static inline bool hasRated = false;
    static inline bool isAdsRemoved = true;
    static inline int fuelsTotal = 0;
    static inline int boostsTotal = 0;
    static inline std::vector<int> planetProgress_1, planetProgress_2, planetProgress_3,
        planetProgress_4;
    static inline bool isUnlimitedPlayEnabled = true;
    static inline bool isCoinDoublerEnabled = false;
    static inline Date coinDoublerStartDate;
    static inline Date lockedDate;
    static inline Date lastAdTime;
    static inline int lockedLives = 10;
    static inline int planetLevel_1 = 1, planetLevel_2 = 1, planetLevel_3 = 1, planetLevel_4 = 1;
    static inline bool tut1 = false, tut2 = false, tut3 = false, tut4 = false, tut5 = false,
                       tut6 = false, tut7 = false, tut8 = false, tut9 = false;
    static inline ProgressSet lvl_1_objectives, lvl_2_objectives, lvl_3_objectives,
        lvl_4_objectives;
    static inline int cannon = 1;
    static inline std::vector<std::string> yourPetsArray;
    static inline bool cat_ul = true; // always owned, not saved
    static inline bool bunny_ul = false, bear_ul = false, monkey_ul = false, dog_ul = false,
                       croc_ul = false, chicken_ul = false;
    static inline int total_stars = 0, total_paws = 0, total_coins = 0;
    static inline std::vector<int> bestDist_1, bestDist_2, bestDist_3, bestDist_4;
    static inline std::uint32_t currentLevel = 1;
    static inline std::uint32_t currentSubLevel = 1;
    static inline bool planet_1 = true, planet_2 = false, planet_3 = false, planet_4 = false;
    static inline int monkey_rocketFuel = 0, dog_rocketFuel = 0, bear_rocketFuel = 0,
                      cat_rocketFuel = 0, bunny_rocketFuel = 0, croc_rocketFuel = 0,
                      chicken_rocketFuel = 0;
    static inline std::vector<int> hat_ul;
    static inline int cat_hat = 1, bunny_hat = 1, monkey_hat = 1, bear_hat = 1, dog_hat = 1,
                      croc_hat = 1, chicken_hat = 1;
    static inline int cat_coinMagnet = 0, bunny_coinMagnet = 0, monkey_coinMagnet = 0,
                      bear_coinMagnet = 0, dog_coinMagnet = 0, croc_coinMagnet = 0,
                      chicken_coinMagnet = 0;

    static const std::vector<std::string> savePropertyNames; // the 77 names, in order
    static constexpr int currentVersion = 2;
    static constexpr int defaultLockedLives = 6;
    static constexpr int maxLockedLives = 10;

    // ---- Launch values (never saved) ----
    static inline std::uint32_t selectedLevel = 1;
    static inline std::uint32_t loadedLevel = 0;
    static inline std::shared_ptr<GameSessionResultData> sessionResults;
    static inline std::vector<std::shared_ptr<GameGoalResultData>> goalsReachedPets;
    static inline bool inPlay = true;
    static inline bool isGameActive = true;
    static inline bool isMuted = false;
    static inline bool isMusicMuted = false;
    static inline bool isHudVisible = true;
    static inline int jukeBox = 0;
    static inline bool loopSlide = false, loopJetPack = false;
    static inline bool tutGetStuff = false;
    static inline int sessionCanNotAffordCount = 0;
    static inline bool saveEnabled = true;
    static inline bool isSaving = false, isSaveDirty = false;
    static inline int saveId = 0;
    static inline bool lastSaveFailed = false;
    static inline int saveFailedCount = 0;
    // A change asked to be saved has not reached the file yet (no room, a failed
    // write, or a write still to come). Deactivation writes it at once.
    static inline bool hasUnsavedChanges = false;
    // The profile file is there but could not be read this launch (no memory for it, or
    // it could not be opened): it stays as it is and nothing is written over it.
    static inline bool isProfileLeftUnread = false;

    // ---- Per-play counters (never saved) ----
    static inline double distance = 0;
    static inline int coins = 0, paws = 0, fuels = 0, boosts = 0, boostDist = 0, slideDist = 0;
    static inline double runDist = 0;
    static inline int nearMiss = 0, petsUsed = 0, cannonBoostDist = 0;

    // ---- Fixed tables ----
    static inline std::vector<std::string> petsArray;
    static inline std::vector<int> petPrice;
    static inline int pawPrice = 0, pawTokenDistance = 0;
    static inline int rocketPrice_0 = 0, rocketPrice_1 = 0, rocketPrice_2 = 0;
    static inline int magnetPrice_0 = 0, magnetPrice_1 = 0, magnetPrice_2 = 0;
    static inline int fuel_0 = 0, fuel_1 = 0, fuel_2 = 0, fuel_3 = 0;
    static inline int cannonPrice_1 = 0, cannonPrice_2 = 0, cannonPrice_3 = 0;
    static inline std::vector<double> cannonSpeed;
    static inline int cannon_markerSpeed = 0;
    static inline int planet_cost_1 = 0, planet_cost_2 = 0, planet_cost_3 = 0, planet_cost_4 = 0;
    static inline int planet_bonus_1 = 0, planet_bonus_2 = 0, planet_bonus_3 = 0,
                      planet_bonus_4 = 0;
    static inline int rocketTime_1 = 0, rocketTime_2 = 0, rocketTime_3 = 0, rocketTime_4 = 0;
    static inline std::vector<std::string> levelNames;
    static constexpr int worldTotal = 5;
    static inline std::vector<std::vector<int>> planetTarget_1, planetTarget_2, planetTarget_3,
        planetTarget_4;
    static constexpr int hatTotal = 85;
    static inline std::vector<int> cat_hats, bunny_hats, monkey_hats, bear_hats, dog_hats,
        croc_hats, chicken_hats;
    static inline std::vector<int> cat_hatsPrice, bunny_hatsPrice, monkey_hatsPrice, bear_hatsPrice,
        dog_hatsPrice, croc_hatsPrice, chicken_hatsPrice;
    static inline std::vector<int> hats; // the 60 general hats, in the order they are won
    static inline InfoTable lvl_1_objectives_info, lvl_2_objectives_info, lvl_3_objectives_info,
        lvl_4_objectives_info;

    // ---- Typed access per pet, per planet and per level of a table ----
    // The members of one pet kind; every pointer is null for a word that names no pet.
    struct PetMembers {
        bool* owned = nullptr;
        int* rocketFuel = nullptr; // upgrade level, 0..3
        int* coinMagnet = nullptr; // upgrade level, 0..3
        int* hat = nullptr;        // the worn hat plus one; 1 is none
        std::vector<int>* hats = nullptr;
        std::vector<int>* hatPrices = nullptr;
    };
    // The members of one planet, 1..4; every pointer is null for any other number.
    struct PlanetMembers {
        bool* open = nullptr;
        int* unlockedSubLevel = nullptr;
        std::vector<int>* progress = nullptr;
        std::vector<int>* bestDistances = nullptr;
        ProgressSet* objectives = nullptr;
        InfoTable* objectivesInfo = nullptr;
        std::vector<std::vector<int>>* targets = nullptr;
        int* cost = nullptr;
        int* bonus = nullptr;
        int* rocketTime = nullptr;
    };
    static PetMembers petMembers(std::string_view petType);
    static PlanetMembers planetMembers(int levelNum);
    // The total of a currency ("coins", "paws", "stars"); null for any other word.
    static int* wallet(std::string_view currency);
    // Prices and tank sizes by upgrade level; null past the table's end.
    static int* rocketPrice(int level); // levels 0..2
    static int* magnetPrice(int level); // levels 0..2
    static int* fuelTank(int level);    // levels 0..3
    static int* cannonPrice(int level); // levels 1..3
    // The per-play counters back at zero for a new play. `cannonBoostDist` keeps its value:
    // only the end of a play's first boost sets it.
    static void resetPlayCounters();

    // ---- Access by name ----
    using MemberRef = std::variant<int*, std::uint32_t*, bool*, double*, Date*, std::vector<int>*,
                                   std::vector<std::string>*, ProgressSet*, std::vector<double>*,
                                   std::vector<std::vector<int>>*, InfoTable*>;
    // Resolves a saved name, a launch value, a counter or a composed table name.
    static std::optional<MemberRef> findMember(std::string_view name);
    // A numeric or Boolean member as a number; none for other names.
    static std::optional<double> getNumber(std::string_view name);
    // Sets a numeric or Boolean member (converted to its type); false when none.
    static bool setNumber(std::string_view name, double value);
    static int* intMember(std::string_view name);
    static std::vector<int>* intListMember(std::string_view name);
    static ProgressSet* objectivesMember(std::string_view name);

    // ---- Services ----
    static inline ApplicationHooks hooks;
    static void setEnvironment(ProfileEnvironment environment);
    static const ProfileEnvironment& environment();
    static std::filesystem::path profilePath();
    static const platform::ClassAliasRegistry& classAliases();
    static platform::KeyValueStore* keyValueStore();
    static constexpr const char* playerFileName = ApplicationConstants::PLAYER_FILE_NAME;
    static constexpr const char* keyValueStoreName = "zv_player_data";
    static constexpr const char* appVersion = ApplicationConstants::APP_VERSION;
    static constexpr const char* packageName = ApplicationConstants::PACKAGE_NAME;

    // ---- Life cycle and persistence ----
    // Builds the tables, starts a fresh launch (every launch value at its start value),
    // then loads or resets the profile and validates it. Always true.
    static bool startup();
    static void loadAll();
    static void saveAll(bool force = false);
    static void resetSave();
    // Runs the completions of finished profile writes; the main loop calls it between frames.
    static void pumpSaves();
    // The app goes to the background: any change not yet in the file is written now and
    // waited for.
    static void saveOnDeactivate();
    // The app quits (window closed, back key, termination signal): as deactivation.
    static void saveBeforeExit();
    // The app-storage directory exists and reports free space; nothing is written otherwise.
    static bool hasRoomToSave();
    // The app-storage directory answered and reported 0 bytes free: the storage warning of
    // the main menu shows while this or `lastSaveFailed` is set. A failed query or a missing
    // folder says nothing about the space, so it shows no warning.
    static bool storageReportsFull();

    static void togglePause(int delayTime = 0);
    static void setAudioMute(bool value);
    static void setMusicMute(bool value);
    static void setHudVisible(bool value);

    // ---- Economy ----
    static bool canAfford(int cost, const std::string& currency);
    static bool buy(int cost, const std::string& currency);
    static void applyProductToInventory(const std::string& id);

    // ---- Distances and targets ----
    static int getBestDistance(int levelNum, int subLevel);
    static void setBestDistance(int levelNum, int subLevel, int distance);
    static bool getHasBestDistance(int levelNum, int subLevel);
    static int getSubLevelTargetIndex(int levelNum, int subLevel);
    static double getSubLevelDistanceTarget(int levelNum, int subLevel);
    static double getLevelDistanceTarget(int levelNum);
    static void setSubLevelNextTargetDistance(int levelNum, int subLevel);
    static bool getHasTargetDistances(int levelNum, int subLevel);
    static bool getAllSubLevelTargetDistanceCompleted(int levelNum, int subLevel);
    static bool getAllLevelTargetDistanceCompleted(int levelNum);
    static int getCheckpointsPassedForLevel(int levelNum);
    static bool getHasReachedSubLevelCheckpoint();
    static int getBonusDistance(int levelNum);

    // ---- Planets and sub-levels ----
    static int getUnlockedSubLevel(std::uint32_t levelNum);
    static int addSubLevelUnlocked(std::uint32_t levelNum);
    static bool getHasUnlockedNextWorld();
    static std::string getLevelName(int levelNum, int subLevelNum);

    // ---- Hats ----
    static void setHatUnlocked(int hatType);
    static void setPetHatType(const std::string& petType, int hatType);
    static int getNextAvailableHat();
    static std::vector<int> getPetHatsList(const std::string& petType);
    static int getPetHatCost(const std::string& currentPet, int hatType);

    // ---- Sub-quests ----
    static bool getHasPassedObjective(const std::string& requirementType, int requirementValue);
    static int getObjectiveCompleteCount(int levelNum);
    static int getAllObjectiveCompleteCount();
    static bool getAllObjectivesComplete();

    static void navigateToRatePage();

    // A new sub-quest set for the planet, filled from its definitions.
    static ProgressSet buildObjectives(int levelNum);
    // The largest reward of any sub-quest definition; a stored reward is held to it.
    static int largestDefinedReward();

private:
    static void fillTables();
    static void resetLaunchValues();
    static void resetSaveScheduling();
    static void validateData();
    static void startWrite();
    static void onWriteFinished(const platform::FileWriteOutcome& outcome,
                                const std::shared_ptr<struct PendingWrite>& write);
    static void handleWriteFailure(const std::string& error,
                                   const std::shared_ptr<struct PendingWrite>& write);
    static void copyToKeyValueStore();
    static void keepUnreadableProfile(const std::string& reason);
    static void leaveProfileUnread(const std::string& reason);
    // Adds the definitions' records a loaded set lacks, so no set counts as complete
    // without every defined sub-quest.
    static void completeObjectives(ObjectiveProgressData& set, int levelNum);
    static double dateNow();
    static void broadcast(const std::string& type);
    static void track(const std::string& category, const std::string& action,
                      std::optional<int> value = std::nullopt);
};

} // namespace game
