// A start-up load (read, decode, apply, validate) of the worst profile files that fit the
// 16 MiB file limit, beside an ordinary full profile. Each load runs in a child process,
// which reports its time and how far its resident memory rose above what it held before.
// Target: every file under 100 ms and under 64 MB above the baseline.
#include "Application.hpp"
#include "ProfileCodec.hpp"

#include "platform/runtime/Log.hpp"
#include "platform/serial/Amf3Encoder.hpp"
#include "tests/support/HostileProfiles.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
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
    double peakMegabytes = 0;
};

LoadCost loadInChild(const std::filesystem::path& storage) {
    int channel[2];
    if (pipe(channel) != 0)
        std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts from here
        const long baseline = statusKilobytes("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        Application::setEnvironment({storage, nullptr, nullptr, nullptr});
        Application::startup();
        LoadCost cost;
        cost.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cost.peakMegabytes = static_cast<double>(statusKilobytes("VmHWM") - baseline) / 1024.0;
        if (write(channel[1], &cost, sizeof cost) != sizeof cost)
            _exit(1);
        _exit(0);
    }
    close(channel[1]);
    LoadCost cost;
    const bool read = ::read(channel[0], &cost, sizeof cost) == sizeof cost;
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!read)
        std::abort();
    return cost;
}

void BM_LoadProfileFile(benchmark::State& state, hostile::Bytes (*make)()) {
    platform::setLogSink([](std::string_view) {});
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
    Application::setEnvironment({});
    Application::startup(); // nothing of an earlier launch goes into the child
    double peak = 0;
    for (auto _ : state) {
        place();
        const auto cost = loadInChild(storage);
        state.SetIterationTime(cost.seconds);
        peak = std::max(peak, cost.peakMegabytes);
    }
    std::filesystem::remove_all(storage);
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
    state.counters["peak_MB_above_baseline"] = peak;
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
BENCHMARK_CAPTURE(BM_LoadProfileFile, dense_array, &hostile::giantDenseArray)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
