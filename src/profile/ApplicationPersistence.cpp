/*
 * Saves, loads, resets and repairs the profile held in Application's static members. A save
 * request waits on a short timer, then the members are built into an object, encoded and handed to
 * the file writer, whose outcome comes back through onWriteFinished. Requests made meanwhile are
 * remembered and lead to one more save. Loading either applies the file, sets a broken one aside
 * and starts anew, or leaves it untouched and turns saving off for the launch. validateData then
 * brings loaded values into the ranges the tables and the game rely on.
 */
#include "Application.hpp"

#include "ProfileCodec.hpp"
#include "events/ApplicationEvent.hpp"

#include "platform/runtime/Log.hpp"
#include "platform/serial/Amf3Decoder.hpp"
#include "platform/serial/Amf3Encoder.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace game {

// A write from the moment its object is built until its outcome is known.
struct PendingWrite {
    // Kept after encoding so that a failed write can still copy these values to the key-value
    // store.
    std::shared_ptr<platform::Amf3Object> object;
    std::uint64_t generation = 0; // the launch that started it
};

namespace {

constexpr std::int64_t saveDelayMs = 500;
constexpr const char* dataSavedEvent = ApplicationEvent::DATA_SAVED;
// A profile file is far below this; a larger one is not read into memory.
constexpr std::uintmax_t maxProfileBytes = 16u << 20;
// What the decoded tree of a profile may take; an ordinary profile takes a few kilobytes.
// With the file's bytes beside it a load stays far below 64 MB.
constexpr std::size_t maxProfileTreeBytes = 24u << 20;

// 0 means that no save is waiting on a timer.
platform::TimerId saveTimer = 0;
platform::TimerService* saveTimerOwner = nullptr; // the service `saveTimer` belongs to
// Bumped by every start-up, so a timer left by an earlier launch does nothing when it fires.
std::uint64_t saveGeneration = 0;
// A count rather than a flag, because saveOnDeactivate can start a write while another is still
// running.
int writesInFlight = 0;

} // namespace

// The new generation makes callbacks of earlier timers and writes return early, so they cannot
// disturb the counters cleared here.
void Application::resetSaveScheduling() {
    ++saveGeneration;
    saveTimer = 0;
    saveTimerOwner = nullptr;
    writesInFlight = 0;
}

// An unknown amount of free space counts as no room, so nothing is written without a positive
// answer.
bool Application::hasRoomToSave() {
    const auto& env = environment();
    if (!env.writer || env.storageDirectory.empty() || !env.freeSpace)
        return false;
    auto bytes = env.freeSpace->freeBytes(env.storageDirectory);
    return bytes && *bytes > 0;
}

// Not the opposite of hasRoomToSave(): an unknown amount is not reported as full, so both can be
// false at once.
bool Application::storageReportsFull() {
    const auto& env = environment();
    if (env.storageDirectory.empty() || !env.freeSpace)
        return false;
    const auto bytes = env.freeSpace->freeBytes(env.storageDirectory);
    return bytes && *bytes == 0;
}

// Gathers requests into few writes. With calls at 0, 100 and 200 ms, the first starts the timer,
// the others set isSaveDirty, and the write starts at 500 ms; once its outcome is known, one more
// save is scheduled. `force` skips the delay but not a save already under way. The event goes out
// even when nothing can be written.
void Application::saveAll(bool force) {
    hasUnsavedChanges = true;
    if (saveEnabled && !isProfileLeftUnread && hasRoomToSave()) {
        if (!isSaving) {
            isSaving = true;
            isSaveDirty = false;
            auto* timers = environment().timers;
            if (force || !timers) {
                startWrite();
            } else {
                saveTimerOwner = timers;
                saveTimer = timers->startTimer(saveDelayMs, [generation = saveGeneration] {
                    if (generation != saveGeneration)
                        return;
                    // Cleared before the write, because a nonzero timer counts as a save in
                    // progress when isSaving is worked out.
                    saveTimer = 0;
                    startWrite();
                });
            }
        } else {
            isSaveDirty = true;
        }
    }
    broadcast(dataSavedEvent);
}

void Application::startWrite() {
    if (!environment().writer) {
        // The storage went away between the request and its timer.
        isSaving = writesInFlight > 0 || saveTimer != 0;
        hasUnsavedChanges = true;
        return;
    }
    auto write = std::make_shared<PendingWrite>();
    write->generation = saveGeneration;
    write->object = ProfileCodec::buildProfileObject(saveId);
    // The number moves on for every object built, even if its encoding or writing fails.
    ++saveId;
    auto encoded = platform::Amf3Encoder().encode(platform::Amf3Value(write->object));
    if (!encoded.ok()) {
        handleWriteFailure("encode: " + encoded.error, write);
        return;
    }
    // Cleared at the hand-over, not on success, so a change made during the write marks the
    // profile unsaved again. A failure sets it back.
    hasUnsavedChanges = false;
    ++writesInFlight;
    environment().writer->write(
        profilePath(), std::move(encoded.bytes),
        [write](const platform::FileWriteOutcome& outcome) { onWriteFinished(outcome, write); });
}

void Application::onWriteFinished(const platform::FileWriteOutcome& outcome,
                                  const std::shared_ptr<PendingWrite>& write) {
    if (write->generation != saveGeneration)
        return; // an earlier launch's write: its bookkeeping is gone
    writesInFlight = std::max(0, writesInFlight - 1);
    if (!outcome.ok) {
        handleWriteFailure(outcome.error, write);
        return;
    }
    // Success is tracked once after a failure, not for every ordinary write.
    if (lastSaveFailed) {
        lastSaveFailed = false;
        track("progress_save", "success");
    }
    isSaving = writesInFlight > 0 || saveTimer != 0;
    // Changes that came during the save get their own; with another write still running, that
    // one's outcome brings them here again.
    if (isSaveDirty && !isSaving)
        saveAll(false);
}

// Takes both encoding errors and write errors; the former come before writesInFlight was raised.
// The failed save is not repeated by itself: hasUnsavedChanges stays set, so the next request or
// deactivation writes the profile.
void Application::handleWriteFailure(const std::string& error,
                                     const std::shared_ptr<PendingWrite>& write) {
    platform::logLine("profile write failed: " + error);
    isSaving = writesInFlight > 0 || saveTimer != 0;
    lastSaveFailed = true;
    hasUnsavedChanges = true;
    ++saveFailedCount;
    if (hooks.reportCrash)
        hooks.reportCrash(error, appVersion);
    track("progress_save", "failed", saveFailedCount);
    // The values of the failed write go to the key-value store as a second place to keep them.
    if (auto* store = keyValueStore(); store && write && write->object) {
        for (const auto& [name, value] : write->object->dynamicMembers)
            store->setValue(name, value);
        store->persist();
    }
    if (isSaveDirty && !isSaving)
        saveAll(false);
}

void Application::pumpSaves() {
    if (environment().writer)
        environment().writer->drainCompletions();
}

// Brings a waiting save forward and waits for the writer before returning. Unlike saveAll, it does
// not hold back for a write already running, so the newest changes are handed over too.
void Application::saveOnDeactivate() {
    const auto& env = environment();
    if (!env.writer)
        return;
    const bool scheduled = saveTimer != 0;
    // A timer number has meaning only to the service that gave it out, so a timer of a replaced
    // service is not cancelled here.
    if (scheduled && saveTimerOwner == env.timers && env.timers)
        env.timers->cancelTimer(saveTimer);
    saveTimer = 0;
    if (saveEnabled && !isProfileLeftUnread && (scheduled || hasUnsavedChanges || isSaveDirty) &&
        hasRoomToSave()) {
        isSaving = true;
        isSaveDirty = false; // this write takes every change made so far
        startWrite();
    } else if (scheduled) {
        // The timer is gone and no write took its place, so only running writes may keep isSaving
        // set; otherwise later requests would wait for an outcome that never comes.
        isSaving = writesInFlight > 0;
    }
    env.writer->waitIdle();
    pumpSaves();
}

void Application::saveBeforeExit() {
    saveOnDeactivate();
}

// Copies the current members, whereas the failure path copies the values of the write that failed.
void Application::copyToKeyValueStore() {
    auto* store = keyValueStore();
    if (!store)
        return;
    for (const auto& name : savePropertyNames)
        store->setValue(name, ProfileCodec::memberValue(name));
    store->persist();
}

void Application::resetSave() {
    version = currentVersion;
    lvl_1_objectives = buildObjectives(1);
    lvl_2_objectives = buildObjectives(2);
    lvl_3_objectives = buildObjectives(3);
    lvl_4_objectives = buildObjectives(4);
    yourPetsArray = {"cat"};
    cannon = 1;
    cat_ul = true;
    bunny_ul = bear_ul = monkey_ul = dog_ul = croc_ul = chicken_ul = false;
    // Sized before the first entry is set: hat 0 is the one owned from the start.
    hat_ul.assign(hatTotal, 0);
    hat_ul[0] = 1;
    for (const auto& pet : petsArray) {
        // Worn hats are stored one above their index, so 1 means hat 0.
        const PetMembers members = petMembers(pet);
        *members.hat = 1;
        *members.coinMagnet = 0;
        *members.rocketFuel = 0;
    }
    planet_1 = true;
    planet_2 = planet_3 = planet_4 = false;
    planetLevel_1 = planetLevel_2 = planetLevel_3 = planetLevel_4 = 1;
    currentLevel = selectedLevel = currentSubLevel = 1;
    for (auto* list : {&bestDist_1, &bestDist_2, &bestDist_3, &bestDist_4, &planetProgress_1,
                       &planetProgress_2, &planetProgress_3, &planetProgress_4})
        list->assign(5, 0);
    lockedDate = dateNow();
    lockedLives = defaultLockedLives;
    total_coins = total_paws = total_stars = 0;
    tut1 = tut2 = tut3 = tut4 = tut5 = tut6 = tut7 = tut8 = tut9 = false;
    // Runs after every default is in place, so the store and the file get the same fresh profile.
    copyToKeyValueStore();
    saveAll(false);
}

// Moves the file out of the way under a name ending in the current milliseconds, so that the new
// profile's first write does not replace it and files kept at different times stay apart.
void Application::keepUnreadableProfile(const std::string& reason) {
    const auto path = profilePath();
    auto kept = path;
    kept += ".unreadable-" + std::to_string(static_cast<long long>(dateNow()));
    std::error_code error;
    std::filesystem::rename(path, kept, error);
    const std::string message = "Profile could not be read (" + reason + "); kept as " +
                                kept.filename().string() + " and started anew";
    platform::logLine(message);
    if (hooks.trackException)
        hooks.trackException(message);
}

void Application::leaveProfileUnread(const std::string& reason) {
    // Start-up loads once per launch, so this is told once; the main menu keeps warning.
    const std::string message = "Profile left unread (" + reason +
                                "): it is kept as it is and this launch's progress is not saved";
    platform::logLine("loadAll failed : " + message);
    // Blocks both saveAll and saveOnDeactivate, so the defaults now in memory cannot overwrite the
    // file.
    isProfileLeftUnread = true;
    if (hooks.trackException)
        hooks.trackException(message);
}

// Separates a file with bad content from one that could not be read this time. The first is set
// aside and the profile reset; the second stays in place and the launch runs unsaved. A missing
// file also counts as unread here.
void Application::loadAll() {
    const auto path = profilePath();
    std::error_code error;
    // Opening a pipe or a device would block or read without end; a folder cannot be read.
    if (!std::filesystem::is_regular_file(path, error)) {
        leaveProfileUnread(error ? "the profile file cannot be opened"
                                 : "the profile is not a regular file");
        return;
    }
    const auto size = std::filesystem::file_size(path, error);
    // A failed size query is not judged here; its error is checked after the file is opened.
    if (!error && size > maxProfileBytes) {
        keepUnreadableProfile("file too large");
        resetSave();
        return;
    }
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in || error) {
            leaveProfileUnread("the profile file cannot be opened");
            return;
        }
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Cuts the buffer to what was really read, in case the file gave fewer bytes than its size
        // said.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        in.close();
        platform::Amf3DecodeLimits limits;
        limits.maxAllocationBytes = maxProfileTreeBytes;
        auto decoded = platform::Amf3Decoder(&classAliases(), limits).decode(bytes);
        // Frees the file's bytes before the tree is applied, to keep the peak memory low.
        bytes = {};
        // Asked before ok(), because running out of memory says nothing about the content and must
        // not get the file set aside.
        if (decoded.outOfMemory) {
            leaveProfileUnread("out of memory");
            return;
        }
        if (!decoded.ok()) {
            keepUnreadableProfile(decoded.error);
            resetSave();
            return;
        }
        // A null root holds no progress, so the profile is reset without keeping the file.
        if (decoded.value.isNullish()) {
            resetSave();
            return;
        }
        auto object = decoded.value.asObject();
        if (!object) {
            keepUnreadableProfile("not an object");
            resetSave();
            return;
        }
        for (const auto& name : ProfileCodec::applyProfileObject(*object))
            platform::logLine("loadAll: unusable value of " + name + " left at its default");
    } catch (const std::bad_alloc&) {
        leaveProfileUnread("out of memory");
    }
}

namespace {

template <typename T> T clamped(T value, T low, T high) {
    return std::clamp(value, low, high);
}

} // namespace

// Repairs in an order that matters: planet 1 is opened before the current planet is checked, the
// planet is settled before its sub-level, and hat ownership before the worn hats.
void Application::validateData() {
    // Lists the tables index into.
    for (auto* list :
         {&planetProgress_1, &planetProgress_2, &planetProgress_3, &planetProgress_4}) {
        // Forces five entries: {3, 3} becomes {3, 3, 0, 0, 0}, and extra entries are cut off.
        list->resize(5, 0);
        list->shrink_to_fit();
        for (int& v : *list)
            v = clamped(v, 0, 3);
    }
    for (auto* list : {&bestDist_1, &bestDist_2, &bestDist_3, &bestDist_4}) {
        list->resize(5, 0);
        list->shrink_to_fit();
        for (int& v : *list)
            v = std::max(v, 0);
    }
    hat_ul.resize(hatTotal, 0);
    hat_ul.shrink_to_fit();
    for (int& v : hat_ul)
        v = v > 0 ? 1 : 0;
    hat_ul[0] = 1;
    // These hats cannot be owned whatever the file says; a pet wearing one falls back to hat 0
    // below.
    for (int never : {43, 48, 62})
        hat_ul[never] = 0;

    // Planets, sub-levels and upgrades.
    planet_1 = true;
    for (int* level : {&planetLevel_1, &planetLevel_2, &planetLevel_3, &planetLevel_4})
        *level = clamped(*level, 1, 5);
    currentLevel = clamped<std::uint32_t>(currentLevel, 1, 4);
    // Planet 1 was opened above, so the fallback is always an open planet.
    if (!*planetMembers(static_cast<int>(currentLevel)).open)
        currentLevel = 1;
    currentSubLevel = clamped<std::uint32_t>(
        currentSubLevel, 1, static_cast<std::uint32_t>(getUnlockedSubLevel(currentLevel)));
    cannon = clamped(cannon, 1, 4);
    for (const auto& pet : petsArray) {
        const PetMembers members = petMembers(pet);
        *members.rocketFuel = clamped(*members.rocketFuel, 0, 3);
        *members.coinMagnet = clamped(*members.coinMagnet, 0, 3);
    }

    // Pets: known words only, once each, the cat always; flags and list agree.
    std::vector<std::string> pets;
    // Keeps the file's order while dropping unknown words and repeats: dog, an unknown word, dog
    // leaves one dog, and the cat then goes in front.
    for (const auto& pet : yourPetsArray)
        if (std::find(petsArray.begin(), petsArray.end(), pet) != petsArray.end() &&
            std::find(pets.begin(), pets.end(), pet) == pets.end())
            pets.push_back(pet);
    if (std::find(pets.begin(), pets.end(), "cat") == pets.end())
        pets.insert(pets.begin(), "cat");
    for (const auto& pet : petsArray) {
        // A pet counts as owned if either the list or its flag says so. The flags are rewritten
        // from the merged list afterwards, so this loop must come first.
        const bool* owned = petMembers(pet).owned;
        const bool listed = std::find(pets.begin(), pets.end(), pet) != pets.end();
        if (*owned && !listed)
            pets.push_back(pet);
    }
    for (const auto& pet : petsArray)
        *petMembers(pet).owned = std::find(pets.begin(), pets.end(), pet) != pets.end();
    yourPetsArray = std::move(pets);
    yourPetsArray.shrink_to_fit();

    // Worn hats: a stored -1 is no hat; otherwise the hat must exist, be owned and suit
    // the pet.
    for (const auto& pet : petsArray) {
        int* worn = petMembers(pet).hat;
        if (*worn == -1)
            *worn = 1;
        // Back to an index: a stored 5 is hat 4, and a stored 0 gives -1, which the range test
        // rejects before hat_ul is read.
        const int hat = *worn - 1;
        const auto wearable = getPetHatsList(pet);
        if (hat < 0 || hat >= hatTotal || hat_ul[hat] != 1 ||
            std::find(wearable.begin(), wearable.end(), hat) == wearable.end())
            *worn = 1;
    }

    lockedLives = clamped(lockedLives, static_cast<int>(defaultLockedLives),
                          static_cast<int>(maxLockedLives));
    // Both are switched on whatever the file held.
    isAdsRemoved = true;
    isUnlimitedPlayEnabled = true;

    for (int* count :
         {&total_coins, &total_paws, &total_stars, &gamePlays, &fuelsTotal, &boostsTotal})
        *count = std::max(*count, 0);
    rateWaitGameplays = clamped(rateWaitGameplays, 0, 30);

    // A set the file lacked, or could not give, is built as a reset builds it.
    int level = 1;
    for (auto* set : {&lvl_1_objectives, &lvl_2_objectives, &lvl_3_objectives, &lvl_4_objectives}) {
        if (!*set)
            *set = buildObjectives(level);
        else
            completeObjectives(**set, level);
        ++level;
    }
    // A sub-quest pays at most the largest reward the definitions give, and never takes.
    const int maxReward = largestDefinedReward();
    for (auto* set : {&lvl_1_objectives, &lvl_2_objectives, &lvl_3_objectives, &lvl_4_objectives})
        for (const auto& record : (*set)->challenges) {
            if (!record)
                continue;
            // The reward and the coins already awarded are limited separately; a stored -50
            // becomes 0.
            record->reward = clamped(record->reward, 0, maxReward);
            record->awardedCoins = clamped(record->awardedCoins, 0, maxReward);
        }
}

// Goes through levels 1 to worldTotal - 1 and gives 0 if no definition has a positive reward.
int Application::largestDefinedReward() {
    int largest = 0;
    for (int level = 1; level < worldTotal; ++level)
        for (const auto& subLevel : *planetMembers(level).objectivesInfo)
            for (const auto& info : subLevel)
                largest = std::max(largest, info.reward);
    return largest;
}

// Compares by id across the whole set: a stored record keeps its progress, and a missing one is
// added, freshly built, under the sub-level that defines it.
void Application::completeObjectives(ObjectiveProgressData& set, int levelNum) {
    const auto defined = buildObjectives(levelNum);
    for (int subLevel = 1; subLevel <= ObjectiveProgressData::subLevelCount; ++subLevel)
        for (const auto& record : defined->getLevelChallenges(subLevel))
            if (!set.getChallenge(record->id))
                set.addChallenge(subLevel, record);
}

} // namespace game
