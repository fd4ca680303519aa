// Loads arbitrary decoded values into the profile and asks every rule about the result:
// no stored value may crash a rule, and the profile must always write out again.
#include "Application.hpp"
#include "ProfileCodec.hpp"

#include "platform/runtime/Log.hpp"
#include "platform/serial/Amf3Decoder.hpp"
#include "platform/serial/Amf3Encoder.hpp"

#include <cstdlib>

using game::Application;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = [] {
        platform::setLogSink([](std::string_view) {});
        Application::hooks.dateNow = [] { return 1.7e12; };
        return Application::startup(); // no storage directory: nothing is ever written
    }();
    (void)started;
    auto decoded = platform::Amf3Decoder(&Application::classAliases()).decode({data, size});
    auto object = decoded.ok() ? decoded.value.asObject() : nullptr;
    if (!object)
        return 0;
    game::ProfileCodec::applyProfileObject(*object);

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
    Application::resetSave(); // the next input starts from a new profile
    return 0;
}
