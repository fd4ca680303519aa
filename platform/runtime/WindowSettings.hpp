#pragma once

#include "platform/runtime/AppOptions.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The window as the player left it: full screen or not, and the size of the window when it
// is not full screen. Kept as "name = value" lines ("fullscreen = on", "window = 1280x800")
// in the app-storage folder and used at the next start, unless the command line says
// otherwise. The file is outside input: a line that cannot be read is skipped, and only its
// first few kilobytes are looked at.
struct WindowSettings {
    static constexpr const char* FILE_NAME = "window.cfg";
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4096;

    // What a start opens.
    struct Choice {
        int width = 0;
        int height = 0;
        bool fullscreen = false;
        // A size from --window opens as given; a kept or default one shrinks to the screen.
        bool fitScreen = true;
        bool operator==(const Choice&) const = default;
    };

    std::optional<bool> fullscreen;
    std::optional<int> width;
    std::optional<int> height;

    // Nothing kept when the file is missing or unreadable.
    static WindowSettings load(const std::filesystem::path& file);
    static WindowSettings parse(std::string_view text);
    std::string text() const;
    // Replaces the file whole; false when it could not be written.
    bool save(const std::filesystem::path& file) const;

    // --window gives a window of its size, --fullscreen the full screen; what neither says
    // comes from what was kept, then from the options' defaults.
    Choice choose(const AppOptions& options) const;

    // The size itself when it fits the area, else the largest of the same shape that does: a
    // window kept on a larger screen would otherwise open partly off this one.
    static void fitWithin(int& width, int& height, int areaWidth, int areaHeight);
};

} // namespace platform
