#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One named region of an atlas page, in pixels of the page.
struct SubTextureDescription {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The untrimmed frame the region sits in; frameX/frameY are zero or negative
    // (how far the region starts inside the frame).
    bool trimmed = false;
    int frameX = 0;
    int frameY = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    // opaque="true": no transparent pixel in the region nor in the ring of page pixels
    // around it that filtering reads, so it may be drawn without blending.
    bool opaque = false;
    // opaqueX/Y/Width/Height: a part of the region, from its top-left corner, with no
    // transparent pixel in it nor in the ring around it; zero width when not given.
    int opaqueX = 0;
    int opaqueY = 0;
    int opaqueWidth = 0;
    int opaqueHeight = 0;
};

// The XML TextureAtlas/SubTexture form: one page image and its regions.
struct AtlasDescription {
    std::string imagePath;
    std::vector<SubTextureDescription> subTextures;

    // Checks the document's own consistency (attributes present, sizes positive,
    // names unique); whether the regions fit the page is checked once its size is known.
    static std::optional<AtlasDescription> parse(std::string_view xml, std::string& error);

    // Empty when every region lies inside a page of the given pixel size.
    std::string findRegionOutside(int pageWidth, int pageHeight) const;
};

} // namespace platform
