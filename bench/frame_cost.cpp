// What a frame costs on the GL renderer, offscreen: the main menu and a busy play at
// 1280x800 (scale-2 textures) and 800x500 (scale 1). Per case: CPU time per frame over all
// threads (the software rasteriser's included), draw calls, quads, overdraw, and the
// resident memory after the load against the decoded texture bytes alive. The plain path
// (every quad blended, none culled) and the saving one run in alternating rounds in the
// same process, so load from other programs affects both alike.
//
// Without arguments it runs every case in a fresh process of its own (memory is measured
// from a clean start) and prints one table with the targets; `--case WxH menu|play` runs
// one case and prints its figures as `key=value` words; `--calls WxH menu|play` prints the
// draw calls of one frame of the saving path: the page each binds and what it draws, to see
// where a frame switches pages; `--calls WxH swap` lists a play of two pets, from the frame
// before the second one is brought in with its boost.

#include "CaseProcess.hpp"
#include "DrawCallListing.hpp"
#include "LaunchedPlay.hpp"
#include "global/GlobalServices.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/runtime/AppHost.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;
constexpr int ROUNDS = 5;
constexpr int FRAMES_PER_ROUND = 60;

// Counts the decoded bytes of every texture made, and of those still alive.
class CountingRenderer : public platform::GlesRenderer {
public:
    std::shared_ptr<platform::Texture> createTexture(int width, int height,
                                                     const std::uint8_t* rgbaPixels, double scale,
                                                     bool premultiplied) override {
        auto texture = GlesRenderer::createTexture(width, height, rgbaPixels, scale, premultiplied);
        made_.push_back({texture->sharedBase(), static_cast<double>(width) * height * 4});
        return texture;
    }
    double liveTextureBytes() const {
        double bytes = 0;
        for (const auto& [base, size] : made_) {
            bytes += base.expired() ? 0 : size;
        }
        return bytes;
    }

private:
    std::vector<std::pair<std::weak_ptr<platform::TextureBase>, double>> made_;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// A field of /proc/self/status in megabytes ("RssAnon", "RssFile"), 0 when absent.
double statusMegabytes(const std::string& field) {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return 0;
    }
    char line[256];
    double kilobytes = 0;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::string(line).rfind(field + ":", 0) == 0) {
            kilobytes = std::strtod(line + field.size() + 1, nullptr);
            break;
        }
    }
    std::fclose(status);
    return kilobytes / 1000;
}

struct PathFigures {
    double frames = 0; // those timed
    double cpuMsPerFrame = 0;
    double wallMsPerFrame = 0;
    double drawCalls = 0;
    double quads = 0;
    double overdraw = 0;
};

int runCase(int width, int height, const std::string& scene, bool listCalls) {
    auto host = bench::openCaseWindow(width, height);
    if (!host) {
        return 1;
    }
    auto renderer = std::make_shared<CountingRenderer>();
    if (!renderer->isValid()) {
        std::printf("error=no-renderer\n");
        return 1;
    }
    SDL_Window* window = host->window();
    const fs::path storage = bench::freshStorage("cost");
    bench::Play play(ASSET_ROOT, storage, renderer, host->stageFit(), [window] {
        SDL_GL_SwapWindow(window);
        glFinish();
    });
    // "swap": a play of two pets, the second brought in (with its boost) by the listing.
    const bool swaps = scene == "swap";
    if (swaps && play.toMainMenu()) {
        game::Application::yourPetsArray = {"cat", "bunny"};
    }
    const bool ready = scene == "menu" ? play.toMainMenu() : play.start();
    if (!ready) {
        std::printf("error=did-not-reach-%s\n", scene.c_str());
        bench::printCaseLog();
        return 1;
    }
    // A play that has ended is launched again first. The launch runs many frames of its own
    // (the cannon, the flight out of it), so it is left out of the figures: only the one
    // frame drawn afterwards counts.
    auto inPlay = [&] { return scene == "menu" || play.inFlight() || play.relaunch(); };
    auto drawOne = [&] {
        if (scene == "menu") {
            play.idle(1);
        } else {
            play.stepAndRender();
        }
    };
    auto frame = [&] {
        if (inPlay()) {
            drawOne();
        }
    };
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    if (listCalls) {
        for (int shown = 0; shown < 3; ++shown) {
            for (int i = 0; i < (swaps && shown > 0 ? 10 : 40); ++i) {
                frame();
            }
            if (swaps && shown == 0 && game::Game::instance) {
                game::Game::instance->onPlayNextPet();
            }
            std::printf("frame: %d draw calls, %d quads\n", renderer->drawCallsLastFrame(),
                        renderer->quadsLastFrame());
            bench::printDrawCalls(renderer->painter());
        }
        return 0;
    }
    const double resident = residentMegabytes();
    const double anonymous = statusMegabytes("RssAnon");
    const double mappedFiles = statusMegabytes("RssFile");
    const struct mallinfo2 heap = mallinfo2();
    const double textures = renderer->liveTextureBytes() / 1e6;

    // Alternating rounds; the plain path first in odd rounds, the saving one in even.
    PathFigures paths[2];
    for (int round = 0; round < ROUNDS; ++round) {
        for (int k = 0; k < 2; ++k) {
            const int path = (round + k) % 2;
            renderer->setPainterOptions(path == 1 ? platform::PainterOptions{}
                                                  : platform::PainterOptions::plain());
            frame(); // the switch shows from this frame on
            PathFigures& figures = paths[path];
            for (int i = 0; i < FRAMES_PER_ROUND; ++i) {
                if (!inPlay()) {
                    continue;
                }
                const double cpu0 = cpuSeconds();
                const auto wall0 = std::chrono::steady_clock::now();
                drawOne();
                figures.cpuMsPerFrame += (cpuSeconds() - cpu0) * 1000;
                figures.wallMsPerFrame += std::chrono::duration<double, std::milli>(
                                              std::chrono::steady_clock::now() - wall0)
                                              .count();
                figures.frames += 1;
                figures.drawCalls += renderer->drawCallsLastFrame();
                figures.quads += renderer->quadsLastFrame();
                figures.overdraw += renderer->overdrawLastFrame();
            }
        }
    }
    const char* names[2] = {"plain", "saving"};
    for (int path = 0; path < 2; ++path) {
        const PathFigures& f = paths[path];
        const double frames = std::max(f.frames, 1.0);
        std::printf("%s_cpu_ms=%.3f %s_wall_ms=%.3f %s_draw_calls=%.1f %s_quads=%.1f "
                    "%s_overdraw=%.3f ",
                    names[path], f.cpuMsPerFrame / frames, names[path], f.wallMsPerFrame / frames,
                    names[path], f.drawCalls / frames, names[path], f.quads / frames, names[path],
                    f.overdraw / frames);
    }
    std::printf("resident_mb=%.1f anonymous_mb=%.1f files_mb=%.1f texture_mb=%.1f "
                "heap_used_mb=%.1f heap_free_mb=%.1f heap_mapped_mb=%.1f\n",
                resident, anonymous, mappedFiles, textures,
                static_cast<double>(heap.uordblks) / 1e6, static_cast<double>(heap.fordblks) / 1e6,
                static_cast<double>(heap.hblkhd) / 1e6);
    std::fflush(stdout);
    fs::remove_all(storage);
    return 0;
}

int runAll(const std::string& self) {
    struct Case {
        const char* window;
        const char* scene;
        double overdrawTarget; // 0: none
        double drawCallTarget;
        double residentMarginTarget; // MB under the resident limit; 0: none
    };
    const Case cases[] = {{"1280x800", "menu", 2.5, 0, 0},
                          {"1280x800", "play", 3.0, 10, 0},
                          {"800x500", "menu", 0, 0, 15},
                          {"800x500", "play", 0, 10, 15}};
    std::printf("frame cost, offscreen GL; plain = every quad blended, none culled, one "
                "shader (the renderer before these savings), saving = today's renderer\n\n");
    std::printf("%-9s %-5s %-17s %10s %10s  %-28s\n", "window", "scene", "figure", "plain",
                "saving", "target");
    bool allMet = true;
    for (const Case& c : cases) {
        auto f = bench::runCaseProcess(self, std::string(c.window) + " " + c.scene,
                                       std::string(c.window) + " " + c.scene);
        if (f.empty()) {
            allMet = false;
            continue;
        }
        auto row = [&](const char* figure, const std::string& key, const std::string& target,
                       bool met) {
            std::printf("%-9s %-5s %-17s %10.2f %10.2f  %-28s %s\n", c.window, c.scene, figure,
                        f["plain_" + key], f["saving_" + key], target.c_str(),
                        target.empty() ? "" : bench::verdict(met));
            allMet = allMet && (target.empty() || met);
        };
        const double speedup = f["saving_cpu_ms"] > 0 ? f["plain_cpu_ms"] / f["saving_cpu_ms"] : 0;
        char text[64];
        std::snprintf(text, sizeof text, ">= 2x less (now %.2fx)", speedup);
        row("cpu ms/frame", "cpu_ms", text, speedup >= 2.0);
        row("wall ms/frame", "wall_ms", "", true);
        std::snprintf(text, sizeof text, "<= %.0f", c.drawCallTarget);
        row("draw calls", "draw_calls", c.drawCallTarget > 0 ? text : "",
            f["saving_draw_calls"] <= c.drawCallTarget);
        row("quads", "quads", "", true);
        std::snprintf(text, sizeof text, "<= %.1f", c.overdrawTarget);
        row("overdraw", "overdraw", c.overdrawTarget > 0 ? text : "",
            f["saving_overdraw"] <= c.overdrawTarget);
        const double limit = 1.5 * f["texture_mb"] + 80;
        std::snprintf(text, sizeof text, "<= 1.5 x %.1f + 80 = %.1f", f["texture_mb"], limit);
        std::printf("%-9s %-5s %-17s %10s %10.1f  %-28s %s\n", c.window, c.scene, "resident MB", "",
                    f["resident_mb"], text, bench::verdict(f["resident_mb"] <= limit));
        allMet = allMet && f["resident_mb"] <= limit;
        if (c.residentMarginTarget > 0) {
            const double margin = limit - f["resident_mb"];
            std::snprintf(text, sizeof text, ">= %.0f under the limit", c.residentMarginTarget);
            std::printf("%-9s %-5s %-17s %10s %10.1f  %-28s %s\n", c.window, c.scene,
                        "resident margin MB", "", margin, text,
                        bench::verdict(margin >= c.residentMarginTarget));
            allMet = allMet && margin >= c.residentMarginTarget;
        }
        std::printf("%-9s %-5s %-17s %10s %10.1f\n", c.window, c.scene, "texture MB", "",
                    f["texture_mb"]);
        std::printf("%-9s %-5s   resident: %.1f anonymous (heap in use %.1f, freed but held "
                    "%.1f, large blocks %.1f: the driver's texture copies), %.1f mapped files\n\n",
                    c.window, c.scene, f["anonymous_mb"], f["heap_used_mb"], f["heap_free_mb"],
                    f["heap_mapped_mb"], f["files_mb"]);
    }
    std::printf("%s\n", allMet ? "all targets met" : "some targets missed");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && (std::string(argv[1]) == "--case" || std::string(argv[1]) == "--calls")) {
        int width = 0, height = 0;
        if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::fprintf(stderr, "frame_cost: bad window size %s\n", argv[2]);
            return 2;
        }
        return runCase(width, height, argv[3], std::string(argv[1]) == "--calls");
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--case|--calls WIDTHxHEIGHT menu|play|swap]\n", argv[0]);
        return 2;
    }
    if (!fs::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
        std::fprintf(stderr, "frame_cost: asset tree missing; build the `assets` target first\n");
        return 1;
    }
    return runAll(fs::read_symlink("/proc/self/exe").string());
}
