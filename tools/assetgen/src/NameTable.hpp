#pragma once

#include <string>
#include <vector>

namespace assetgen {

// One picture (or one frame set) of the asset tree, as listed in texture_names.txt.
struct TextureEntry {
    std::string set;  // "game", "ui", "levels/2", ...
    std::string name; // texture name, or frame prefix when frames > 0
    int frames = 0;   // 0: a single texture; n: name/0000 .. name/(n-1)
    double width = 0; // design units
    double height = 0;
    std::string style;  // which painter draws it
    std::string text;   // words or a painter argument
    int packGroup = -1; // pictures drawn together: kept on one atlas page where they fit

    std::string frameName(int frame) const;
    bool isFrameSet() const { return frames > 0; }
};

class NameTable {
public:
    // Throws std::runtime_error on a malformed line, and on a `pack` line naming what its
    // set does not hold or what another group already holds.
    static NameTable load(const std::string& path);

    const std::vector<TextureEntry>& entries() const { return entries_; }
    std::vector<TextureEntry> entriesOfSet(const std::string& set) const;
    std::vector<std::string> sets() const;
    // The number of the set's `pack` line with that group word; -1 when there is none.
    int packGroupNumber(const std::string& set, const std::string& group) const;

private:
    std::vector<TextureEntry> entries_;
    std::vector<std::pair<std::string, std::string>> packGroups_; // set and word, by number
};

} // namespace assetgen
