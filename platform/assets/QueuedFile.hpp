#pragma once

#include "platform/assets/TextureOptions.hpp"

#include <filesystem>
#include <string>

namespace platform {

enum class AssetFileKind { Image, Xml, Font, Sound, Timeline };

// One file of a queued directory, with the options in force when the directory was queued.
struct QueuedFile {
    std::filesystem::path path;
    AssetFileKind kind = AssetFileKind::Image;
    TextureOptions options;
    double scale = 1.0;
};

} // namespace platform
