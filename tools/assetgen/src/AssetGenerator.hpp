/*
 * Holds the options of a generator run; the constructor only stores them, and nothing on disk
 * changes until run() is called.
 */
#pragma once

#include <string>

namespace assetgen {

struct GeneratorOptions {
    std::string outputRoot;
    std::string tablePath;
    std::string fontDir = "/usr/share/fonts/truetype/dejavu";
    int threads = 0;
};

// Writes <root>/assets/{textures,fonts,audio,timelines} from scratch.
class AssetGenerator {
public:
    explicit AssetGenerator(GeneratorOptions options) : options_(std::move(options)) {}
    void run() const;

private:
    GeneratorOptions options_;
};

} // namespace assetgen
