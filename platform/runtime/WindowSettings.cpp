/*
 * Keeps window state between runs: load() parses the file's start into optional fields, text() and
 * save() write them back, and choose() merges them with the command line. An empty field means
 * nothing was kept, which differs from a kept "off".
 */
#include "platform/runtime/WindowSettings.hpp"

#include "platform/runtime/FileRead.hpp"
#include "platform/runtime/NameValueLines.hpp"
#include "platform/storage/AtomicFileWriter.hpp"

#include <algorithm>
#include <vector>

namespace platform {

WindowSettings WindowSettings::load(const std::filesystem::path& file) {
    const auto text = readFileStart(file, MAX_FILE_BYTES);
    return text ? parse(*text) : WindowSettings{};
}

WindowSettings WindowSettings::parse(std::string_view text) {
    WindowSettings settings;
    forEachNameValue(text, [&settings](std::string_view name, std::string_view value) {
        int w = 0;
        int h = 0;
        // A value that does not parse leaves the field as it was; of several good lines the last
        // wins.
        if (name == "fullscreen" && (value == "on" || value == "off")) {
            settings.fullscreen = value == "on";
        } else if (name == "window" && AppOptions::parseWindowSize(value, w, h)) {
            settings.width = w;
            settings.height = h;
        }
    });
    return settings;
}

std::string WindowSettings::text() const {
    std::string out;
    if (fullscreen) {
        out += std::string("fullscreen = ") + (*fullscreen ? "on" : "off") + "\n";
    }
    // The size is written only as a pair.
    if (width && height) {
        out += "window = " + std::to_string(*width) + "x" + std::to_string(*height) + "\n";
    }
    return out;
}

bool WindowSettings::save(const std::filesystem::path& file) const {
    const std::string written = text();
    const std::vector<std::uint8_t> bytes(written.begin(), written.end());
    return AtomicFileWriter::writeNow(file, bytes).ok;
}

WindowSettings::Choice WindowSettings::choose(const AppOptions& options) const {
    Choice choice{options.windowWidth, options.windowHeight, options.fullscreen,
                  !options.windowSizeGiven};
    if (!options.windowSizeGiven && width && height) {
        choice.width = *width;
        choice.height = *height;
    }
    // Kept full screen counts only when neither option was given, so --window opens a window even
    // if "fullscreen = on" was kept.
    if (!options.fullscreen && !options.windowSizeGiven) {
        choice.fullscreen = fullscreen.value_or(false);
    }
    return choice;
}

void WindowSettings::fitWithin(int& width, int& height, int areaWidth, int areaHeight) {
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0 ||
        (width <= areaWidth && height <= areaHeight)) {
        return;
    }
    // Whichever side is tighter takes the area's length; the other follows the shape.
    const long long w = width;
    const long long h = height;
    // Compares the two shapes by cross-multiplying, in long long to avoid rounding and int
    // overflow. For 1600x1000 in 1200x900, 1,440,000 > 1,200,000, so the width becomes 1200 and
    // the height 1000 * 1200 / 1600 = 750.
    if (w * areaHeight > h * areaWidth) {
        height = std::max(1, static_cast<int>(h * areaWidth / w));
        width = areaWidth;
    } else {
        width = std::max(1, static_cast<int>(w * areaHeight / h));
        height = areaHeight;
    }
}

} // namespace platform
