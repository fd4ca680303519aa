// Encoding and decoding of a full profile with all four sub-quest sets, as a write and a
// start-up load do them. Target: each well under a millisecond.
#include "Application.hpp"
#include "profile/ProfileCodec.hpp"

#include "TargetTable.hpp"

#include "platform/serial/Amf3Decoder.hpp"
#include "platform/serial/Amf3Encoder.hpp"

#include <benchmark/benchmark.h>

using game::Application;

namespace {

void fullProfile() {
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    Application::hooks.dateNow = [] { return 1.7e12; };
    Application::startup(); // no storage directory: nothing is written
    Application::yourPetsArray = Application::petsArray;
    for (int hat = 0; hat < Application::hatTotal; ++hat)
        Application::setHatUnlocked(hat);
    for (auto* set : {&Application::lvl_1_objectives, &Application::lvl_2_objectives,
                      &Application::lvl_3_objectives, &Application::lvl_4_objectives})
        for (const auto& c : (*set)->challenges)
            c->completed = true;
}

void BM_EncodeProfile(benchmark::State& state) {
    fullProfile();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Building the object from the members is part of every write.
        auto object = game::ProfileCodec::buildProfileObject(1);
        auto encoded = platform::Amf3Encoder().encode(platform::Amf3Value(object));
        bytes = encoded.bytes.size();
        benchmark::DoNotOptimize(encoded.bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeProfile)->Unit(benchmark::kMicrosecond);

void BM_DecodeProfile(benchmark::State& state) {
    fullProfile();
    const auto encoded = platform::Amf3Encoder().encode(
        platform::Amf3Value(game::ProfileCodec::buildProfileObject(1)));
    const platform::Amf3Decoder decoder(&Application::classAliases());
    for (auto _ : state) {
        auto decoded = decoder.decode(encoded.bytes);
        // Turning the values back into the profile's members is part of every load.
        auto object = decoded.value.asObject();
        auto failed = game::ProfileCodec::applyProfileObject(*object);
        benchmark::DoNotOptimize(failed.data());
    }
    state.counters["bytes"] = static_cast<double>(encoded.bytes.size());
}
BENCHMARK(BM_DecodeProfile)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithTable(argc, argv, {{"BM_", "ms", 1}});
}
