#include "platform/runtime/WindowSettings.hpp"

#include "platform/storage/AtomicFileWriter.hpp"

#include <fstream>
#include <vector>

namespace platform {
namespace {

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

WindowSettings WindowSettings::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string text(MAX_FILE_BYTES, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return parse(text);
}

WindowSettings WindowSettings::parse(std::string_view text) {
    WindowSettings settings;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view name = trim(line.substr(0, equals));
        const std::string_view value = trim(line.substr(equals + 1));
        int w = 0;
        int h = 0;
        if (name == "fullscreen" && (value == "on" || value == "off")) {
            settings.fullscreen = value == "on";
        } else if (name == "window" && AppOptions::parseWindowSize(value, w, h)) {
            settings.width = w;
            settings.height = h;
        }
    }
    return settings;
}

std::string WindowSettings::text() const {
    std::string out;
    if (fullscreen) {
        out += std::string("fullscreen = ") + (*fullscreen ? "on" : "off") + "\n";
    }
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
    Choice choice{options.windowWidth, options.windowHeight, options.fullscreen};
    if (!options.windowSizeGiven && width && height) {
        choice.width = *width;
        choice.height = *height;
    }
    if (!options.fullscreen && !options.windowSizeGiven) {
        choice.fullscreen = fullscreen.value_or(false);
    }
    return choice;
}

} // namespace platform
