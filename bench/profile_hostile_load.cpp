// A start-up load (read, decode, apply, validate) of the worst profile files that fit the
// 16 MiB file limit, beside an ordinary full profile. Each load runs in a fresh process,
// which reports its time and how far its resident memory rose above what it held before.
// Target: every file under 100 ms and under 64 MB above the baseline.
#include "Application.hpp"
#include "profile/ProfileCodec.hpp"

#include "TargetTable.hpp"

#include "platform/runtime/Log.hpp"
#include "platform/serial/Amf3Encoder.hpp"
#include "support/HostileProfiles.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using game::Application;

namespace {

hostile::Bytes ordinaryProfile() {
    Application::hooks.dateNow = [] { return 1.7e12; };
    Application::setEnvironment({});
    Application::startup();
    Application::yourPetsArray = Application::petsArray;
    for (int hat = 0; hat < Application::hatTotal; ++hat)
        Application::setHatUnlocked(hat);
    auto encoded = platform::Amf3Encoder().encode(
        platform::Amf3Value(game::ProfileCodec::buildProfileObject(1)));
    return encoded.bytes;
}

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
long statusKilobytes(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

struct LoadCost {
    double seconds = 0;
    double cpuSeconds = 0; // the wall time suffers on a busy machine; this does less
    double peakMegabytes = 0;
};

double cpuSecondsSoFar() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The load on its own, in this program started afresh with --load-one: a fresh process
// has never held more than it holds now, so its peak less its present size is the load's.
int loadOne(const std::filesystem::path& storage) {
    platform::setLogSink([](std::string_view) {});
    const long baseline = statusKilobytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuSecondsSoFar();
    Application::setEnvironment({storage, nullptr, nullptr, nullptr});
    Application::startup();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.9f %.9f %.3f\n", seconds, cpuSecondsSoFar() - cpuStart,
                static_cast<double>(statusKilobytes("VmHWM") - baseline) / 1024.0);
    return 0;
}

LoadCost loadInFreshProcess(const std::filesystem::path& storage) {
    const std::string command =
        "/proc/" + std::to_string(getpid()) + "/exe --load-one '" + storage.string() + "'";
    FILE* child = popen(command.c_str(), "r");
    LoadCost cost;
    if (!child || std::fscanf(child, "%lf %lf %lf", &cost.seconds, &cost.cpuSeconds,
                              &cost.peakMegabytes) != 3)
        std::abort();
    pclose(child);
    return cost;
}

void BM_LoadProfileFile(benchmark::State& state, hostile::Bytes (*make)()) {
    const auto storage =
        std::filesystem::temp_directory_path() / ("fluxpaws_bench_" + std::to_string(getpid()));
    const auto bytes = make();
    // The loader moves an unreadable file aside, so each load gets the file afresh.
    auto place = [&] {
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        std::ofstream out(storage / "playerdata.bin", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    };
    double peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        place();
        const auto cost = loadInFreshProcess(storage);
        state.SetIterationTime(cost.seconds);
        peak = std::max(peak, cost.peakMegabytes);
        cpu += cost.cpuSeconds;
    }
    std::filesystem::remove_all(storage);
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
    state.counters["peak_MB_above_baseline"] = peak;
    state.counters["load_cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
}

using hostile::Payload;
BENCHMARK_CAPTURE(BM_LoadProfileFile, ordinary, &ordinaryProfile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_LoadProfileFile, xml_references, +[] { return hostile::largestReferenceBomb(Payload::Xml); })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_LoadProfileFile, string_references,
    +[] { return hostile::largestReferenceBomb(Payload::String); })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_LoadProfileFile, byte_array_references,
    +[] { return hostile::largestReferenceBomb(Payload::ByteArray); })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadProfileFile, int_vector, &hostile::largestIntVector)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadProfileFile, many_members, &hostile::manyMembers)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadProfileFile, many_objects, &hostile::manyObjects)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadProfileFile, dense_array, &hostile::giantDenseArray)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--load-one")
        return loadOne(argv[2]);
    return bench::runWithTable(argc, argv,
                               {{"BM_", "ms", 100}, {"BM_", "peak_MB_above_baseline", 64}});
}
