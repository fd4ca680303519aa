#pragma once

#include "AtlasPacker.hpp"
#include "NameTable.hpp"
#include "WorkerPool.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

// Writes one texture directory (a set at one scale): atlas pages with their XML, or single
// PNG files for the sets that are loaded as separate images.
class TextureSetWriter {
public:
    TextureSetWriter(const WorkerPool& pool, std::filesystem::path texturesRoot)
        : pool_(pool), texturesRoot_(std::move(texturesRoot)) {}

    // `extra` joins the set's drawn pictures (as they are: not trimmed). Returns the atlas
    // of each picture by name (nothing for sets of single images).
    std::map<std::string, std::string> write(const std::string& set,
                                             const std::vector<TextureEntry>& entries, int scale,
                                             std::vector<Sprite> extra = {}) const;

    // Atlas names of a set: the first page and the stem of any further pages.
    static std::string firstAtlasName(const std::string& set);
    static std::string overflowAtlasStem(const std::string& set);
    static bool writesSingleImages(const std::string& set);
    // A planet's scenery (sky, hills, clouds): one atlas, trimmed, edges as if loose.
    static bool isBackdrop(const std::string& set);
    // One size at both scales: smaller pages decode in parallel at start-up.
    static int maxPageSize(int) { return 2048; }

private:
    const WorkerPool& pool_;
    std::filesystem::path texturesRoot_;
};

} // namespace assetgen
