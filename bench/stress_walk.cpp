// Random walks of the whole app, longer than the ones the tests run: prints each seed and
// stops at the first walk that breaks a rule, with the seed to replay it.
//   bench_stress_walk [--seed N] [--frames N] [--walks N]
#include "support/StressWalk.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

// Runs the walks one after another, each on a storage folder of its own that is emptied before the
// walk and removed after it. A walk's counts are printed before its failure is looked at, so a
// broken walk still shows how far it came. The exit status is 1 as soon as one walk fails and 0
// when all of them pass.
int main(int argc, char** argv) {
    std::uint64_t seed = std::random_device{}();
    bool seedGiven = false;
    int frames = 60 * 60 * 5;
    int walks = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed") {
            seed = std::stoull(argv[i + 1]);
            seedGiven = true;
        } else if (option == "--frames") {
            frames = std::stoi(argv[i + 1]);
        } else if (option == "--walks") {
            walks = std::stoi(argv[i + 1]);
        }
    }
    // The last argument 0 keeps a value already set in the environment, so another driver can be
    // chosen from outside.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path assets = FLUXPAWS_ASSET_ROOT;
    for (int walk = 0; walk < walks; ++walk) {
        // With --seed 7 --walks 3 the seeds are 7, 8 and 9; without --seed each walk draws a new
        // one.
        const std::uint64_t walkSeed = seedGiven ? seed + walk : std::random_device{}();
        const auto storage =
            std::filesystem::temp_directory_path() / ("stress_walk_" + std::to_string(walkSeed));
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        testsupport::StressWalk::Outcome outcome;
        {
            // The inner scope destroys the runner before its storage folder is removed below.
            testsupport::StressWalk runner(assets, storage);
            outcome = runner.run(walkSeed, frames);
        }
        std::cout << "seed " << walkSeed << ": " << outcome.frames << " frames, " << outcome.plays
                  << " plays, " << outcome.launches << " launches";
        for (const auto& [scene, count] : outcome.framesPerScene) {
            std::cout << ", " << scene << " " << count;
        }
        std::cout << '\n';
        std::filesystem::remove_all(storage);
        if (outcome.failure) {
            std::cout << "FAILED: " << *outcome.failure << "\nreplay: " << argv[0] << " --seed "
                      << walkSeed << " --frames " << frames << '\n';
            return 1;
        }
    }
    return 0;
}
