#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AppOptionsParseResult;

// Command-line settings of the app.
struct AppOptions {
    int windowWidth = 1280;
    int windowHeight = 800;
    // Whether --window was given; without it the size kept from the last run is used.
    bool windowSizeGiven = false;
    bool fullscreen = false;
    // Read-only application directory holding the asset tree.
    std::string assetRoot;
    // Writable app-storage directory; empty means the per-user directory SDL offers.
    std::string storageDir;
    // Seed of the game's random source; unset means the game picks one.
    std::optional<std::uint64_t> seed;
    // Quit after this many frames; 0 runs until the app is closed.
    int frameLimit = 0;
    bool helpRequested = false;

    using ParseResult = AppOptionsParseResult;

    // `args` excludes the program name. Accepts "--name value" and "--name=value".
    static ParseResult parse(const std::vector<std::string>& args,
                             const std::string& defaultAssetRoot);
    static ParseResult parse(int argc, const char* const* argv,
                             const std::string& defaultAssetRoot);

    static std::string usage();

    // "1280x800"; both sides positive and within what a window can be. Leaves the sizes
    // alone when the text is not one.
    static bool parseWindowSize(std::string_view text, int& width, int& height);
};

struct AppOptionsParseResult {
    std::optional<AppOptions> options; // empty on error
    std::string error;
};

} // namespace platform
