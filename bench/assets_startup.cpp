// Loading the start-up asset sets at scale 2 from the generated tree, with six parallel
// loads and with one, from a fresh store and with the files dropped from the page cache
// before every iteration. Textures go to the null renderer, sounds to the SDL_mixer
// output (dummy driver when there is no sound card), so the times are reading, decoding
// and the main thread's share, without GPU uploads.

#include "TargetTable.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/audio/MixerAudioOutput.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/Log.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::AssetManager;
using platform::TextureFormat;
using platform::TextureOptions;

const fs::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;
constexpr int PLANET = 1;
constexpr double STORE_SCALE = 2 * 1.2;

struct StartupDirectory {
    std::string path;
    TextureOptions options;
};

// The start-up load order with each directory's texture options.
std::vector<StartupDirectory> startupDirectories() {
    const TextureOptions compressed{TextureFormat::CompressedWithAlpha, false, false};
    const TextureOptions plain{TextureFormat::UncompressedBgra, false, false};
    const TextureOptions fonts{TextureFormat::UncompressedBgra, true, false};
    const TextureOptions backgrounds{TextureFormat::UncompressedBgra, false, true};
    const std::string planet = std::to_string(PLANET);
    return {{"assets/textures/startup/2x", compressed},
            {"assets/textures/ui/2x", plain},
            {"assets/fonts/", fonts},
            {"assets/textures/levels/" + planet + "/2x", plain},
            {"assets/textures/game/2x", compressed},
            {"assets/audio", plain},
            {"assets/textures/levels_background/" + planet + "/2x", backgrounds}};
}

std::string missingDirectory() {
    for (const StartupDirectory& directory : startupDirectories()) {
        if (!fs::is_directory(ASSET_ROOT / directory.path)) {
            return (ASSET_ROOT / directory.path).string();
        }
    }
    return {};
}

// Asks the kernel to forget the cached pages of every file of the sets, so each
// iteration reads from the disk as a fresh start of the app would.
std::uintmax_t dropFromPageCache() {
    std::uintmax_t bytes = 0;
    for (const StartupDirectory& directory : startupDirectories()) {
        std::error_code code;
        for (const auto& entry :
             fs::recursive_directory_iterator(ASSET_ROOT / directory.path, code)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            bytes += entry.file_size();
            const int descriptor = ::open(entry.path().c_str(), O_RDONLY);
            if (descriptor >= 0) {
                ::fdatasync(descriptor);
                ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
                ::close(descriptor);
            }
        }
    }
    return bytes;
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

std::shared_ptr<platform::AudioOutput> audioOutput() {
    static std::shared_ptr<platform::AudioOutput> audio = [] {
        std::shared_ptr<platform::AudioOutput> opened = platform::MixerAudioOutput::open();
        return opened;
    }();
    return audio;
}

void BM_StartupSets(benchmark::State& state) {
    const std::string missing = missingDirectory();
    if (!missing.empty()) {
        state.SkipWithError(
            ("asset tree missing (" + missing + "); build the `assets` target first").c_str());
        return;
    }
    platform::setLogSink([](std::string_view) {});
    const int parallelLoads = static_cast<int>(state.range(0));
    auto renderer = std::make_shared<platform::NullRenderer>();
    std::size_t textures = 0;
    std::size_t errors = 0;
    std::uintmax_t bytes = 0;
    double workerMilliseconds = 0.0;
    double loadMilliseconds = 0.0;
    double longestFileMilliseconds = 0.0;
    std::string longestFile;
    for (auto _ : state) {
        state.PauseTiming();
        bytes = dropFromPageCache();
        state.ResumeTiming();

        AssetManager assets(renderer, ASSET_ROOT, 1.0);
        assets.setAudioOutput(audioOutput());
        assets.setNumParallelLoads(parallelLoads);
        assets.setScaleFactor(STORE_SCALE);
        assets.addIoErrorListener([&](const platform::AssetError&) { ++errors; });
        for (const StartupDirectory& directory : startupDirectories()) {
            assets.enqueueDirectory(directory.path, directory.options);
        }
        bool complete = false;
        assets.loadQueue([&](double ratio) { complete = ratio >= 1.0; });
        // The frame loop pumps once per frame; pumping more often only shows the load's
        // own time instead of rounding it to frames.
        while (!complete) {
            assets.pump();
            if (!complete) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        textures = assets.getTextureNames().size();
        const AssetManager::LoadStatistics& statistics = assets.lastLoadStatistics();
        workerMilliseconds = statistics.workerMilliseconds;
        loadMilliseconds = statistics.wallMilliseconds;
        longestFileMilliseconds = statistics.longestFileMilliseconds;
        longestFile = statistics.longestFile;
        benchmark::DoNotOptimize(textures);
    }
    platform::setLogSink({});
    state.counters["textures"] = static_cast<double>(textures);
    state.counters["load_errors"] = static_cast<double>(errors);
    state.counters["files_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    // What the workers did, summed, and the longest single file: no number of workers can
    // load the sets faster than that one file.
    state.counters["decode_ms"] = workerMilliseconds;
    state.counters["longest_ms"] = longestFileMilliseconds;
    state.counters["load_ms"] = loadMilliseconds;
    state.SetLabel("longest: " + fs::path(longestFile).filename().string());
}

// Six loads first, so the peak memory reported for one load cannot be lower than it.
BENCHMARK(BM_StartupSets)
    ->ArgName("parallel_loads")
    ->Arg(6)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// Prints how much faster six loads are than one once both have run.
class SpeedupReporter : public bench::TableReporter {
public:
    SpeedupReporter() : TableReporter({}) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                realTimes_[run.benchmark_name()] = run.GetAdjustedRealTime();
                if (run.benchmark_name().find("parallel_loads:1/") != std::string::npos) {
                    const auto decode = run.counters.find("decode_ms");
                    const auto longest = run.counters.find("longest_ms");
                    if (decode != run.counters.end() && longest != run.counters.end() &&
                        longest->second.value > 0) {
                        bound_ = decode->second.value / longest->second.value;
                    }
                }
            }
        }
        TableReporter::ReportRuns(runs);
    }
    void Finalize() override {
        TableReporter::Finalize();
        const auto six =
            realTimes_.find("BM_StartupSets/parallel_loads:6/min_time:2.000/real_time");
        const auto one =
            realTimes_.find("BM_StartupSets/parallel_loads:1/min_time:2.000/real_time");
        if (six != realTimes_.end() && one != realTimes_.end() && six->second > 0) {
            std::printf("six parallel loads are %.2fx faster than one (target: at least 3x)\n",
                        one->second / six->second);
        }
        if (bound_ > 0) {
            // Files are not split between workers, so the longest one caps the speed-up.
            std::printf("with these files no number of loads can beat %.2fx: the longest file "
                        "takes 1/%.2f of all decoding\n",
                        bound_, bound_);
        }
        if (const std::string missing = missingDirectory(); !missing.empty()) {
            std::printf("skipped: the generated asset tree is missing (%s)\n", missing.c_str());
        }
    }

private:
    std::map<std::string, double> realTimes_;
    double bound_ = 0.0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SpeedupReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
