// Loads arbitrary decoded values into the profile, and the same bytes as the profile file
// of a launch (load and validation), and asks every rule about each result. The launch
// then spends and is granted as a player would, and a second launch reads what it leaves:
// every count of both stays within its range.
#include "Application.hpp"
#include "profile/ProfileCodec.hpp"

#include "platform/runtime/Log.hpp"
#include "platform/serial/Amf3Decoder.hpp"
#include "platform/serial/Amf3Encoder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <string>

using game::Application;

namespace {

// Asks every rule about the profile as it stands; no stored value may crash one, and the
// profile must always write out again.
void askEveryRule() {
    long sink = 0;
    for (int level = 0; level <= 5; ++level) {
        for (int sub = 0; sub <= 6; ++sub) {
            sink += Application::getBestDistance(level, sub);
            sink += static_cast<long>(Application::getSubLevelDistanceTarget(level, sub));
            sink += Application::getHasTargetDistances(level, sub);
            if (auto* set =
                    Application::objectivesMember("lvl_" + std::to_string(level) + "_objectives");
                set && *set)
                sink += (*set)->getLevelResults(sub).count;
        }
        sink += static_cast<long>(Application::getLevelDistanceTarget(level));
        sink += Application::getCheckpointsPassedForLevel(level);
        sink += Application::getAllLevelTargetDistanceCompleted(level);
        sink += Application::getUnlockedSubLevel(static_cast<std::uint32_t>(level));
        sink += Application::getObjectiveCompleteCount(level);
    }
    sink += Application::getNextAvailableHat();
    sink += Application::getAllObjectivesComplete();
    for (const auto& pet : Application::yourPetsArray) {
        sink += static_cast<long>(Application::getPetHatsList(pet).size());
        sink += Application::getPetHatCost(pet, 30);
    }
    auto encoded = platform::Amf3Encoder().encode(
        platform::Amf3Value(game::ProfileCodec::buildProfileObject(0)));
    if (!encoded.ok() || sink == 0x7fffffffffff)
        std::abort();
}

// A folder of its own for the profile file, emptied before every input and removed at
// the exit; in memory where the system offers it, as every reset writes the store with an
// fsync.
class Storage {
public:
    Storage() {
        std::string pattern = std::filesystem::is_directory("/dev/shm")
                                  ? "/dev/shm/fluxpaws_fuzz_XXXXXX"
                                  : "/tmp/fluxpaws_fuzz_XXXXXX";
        const char* made = mkdtemp(pattern.data());
        if (!made)
            std::abort();
        path_ = made;
    }
    ~Storage() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& storage() {
    static const Storage folder;
    return folder.path();
}

// Every count of a launch stands within the range the tables allow.
void checkCountsInRange() {
    for (const int* count :
         {&Application::total_coins, &Application::total_paws, &Application::total_stars,
          &Application::gamePlays, &Application::fuelsTotal, &Application::boostsTotal})
        if (*count < 0)
            std::abort();
    const int maxReward = Application::largestDefinedReward();
    for (int level = 1; level <= 4; ++level) {
        const auto* set =
            Application::objectivesMember("lvl_" + std::to_string(level) + "_objectives");
        if (!set || !*set)
            std::abort();
        for (const auto& record : (**set).challenges)
            if (record && (record->reward < 0 || record->reward > maxReward ||
                           record->awardedCoins < 0 || record->awardedCoins > maxReward))
                std::abort();
    }
}

// What a launch does to the wallets besides a play: a grant of each reward and a purchase
// in each currency.
void spendAndGrant() {
    Application::applyProductToInventory("zv_earn_coins");
    Application::applyProductToInventory("zv_earn_paws");
    Application::buy(Application::pawPrice, "coins");
    Application::buy(2, "paws");
    checkCountsInRange();
}

void writeProfileFile(const std::uint8_t* data, std::size_t size) {
    std::error_code error;
    std::filesystem::remove_all(storage(), error);
    std::filesystem::create_directories(storage(), error);
    std::ofstream out(storage() / Application::playerFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A launch on the profile file as it stands: load, validation, the rules.
void launch() {
    Application::setEnvironment({storage(), nullptr, nullptr, nullptr});
    Application::startup();
    askEveryRule();
    checkCountsInRange();
    Application::setEnvironment({});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = [] {
        platform::setLogSink([](std::string_view) {});
        Application::hooks.dateNow = [] { return 1.7e12; };
        return Application::startup(); // no storage directory: nothing is ever written
    }();
    (void)started;

    // The values straight into the members, then the rules.
    auto decoded = platform::Amf3Decoder(&Application::classAliases()).decode({data, size});
    if (auto object = decoded.ok() ? decoded.value.asObject() : nullptr) {
        game::ProfileCodec::applyProfileObject(*object);
        askEveryRule();
    }

    // The same bytes as the profile file of a launch, then the file that launch would write
    // after spending, read by the next launch.
    writeProfileFile(data, size);
    launch();
    spendAndGrant();
    const auto written = platform::Amf3Encoder().encode(
        platform::Amf3Value(game::ProfileCodec::buildProfileObject(0)));
    if (!written.ok())
        std::abort();
    writeProfileFile(written.bytes.data(), written.bytes.size());
    launch();

    Application::resetSave(); // the next input starts from a new profile
    return 0;
}
