#pragma once

#include "Raster.hpp"

#include <string>
#include <vector>

namespace assetgen {

// A drawn picture waiting for its place in an atlas.
struct Sprite {
    std::string name;
    Raster picture;    // the whole frame
    bool trim = false; // cut transparent borders (frame sets)
    // Trimmed sides keep one transparent pixel, so filtering reads there what it read
    // around the whole picture (pictures that used to be loaded on their own).
    bool trimKeepsBorder = false;
    // Sprites of one group share a page; groups come first, on the first pages.
    std::string packGroup;
};

struct Placement {
    std::size_t sprite = 0;
    PixelRect source; // part of the sprite's picture that is stored
    int x = 0;
    int y = 0;
};

struct Page {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

// Deterministic skyline packer: pack groups first (by group name), then tallest first, ties
// broken by name, each picture at the lowest free place, into as few pages as fit; a group
// that does not fit one page is an error. Without `padPageEdges` pictures may touch
// the page's edges (where a clamped texture repeats their own border), so a picture as
// wide as a page fits.
class AtlasPacker {
public:
    AtlasPacker(int maxPageSize, int padding, bool padPageEdges = true)
        : maxPageSize_(maxPageSize), padding_(padding), padPageEdges_(padPageEdges) {}

    std::vector<Page> pack(const std::vector<Sprite>& sprites) const;

private:
    struct Item {
        std::size_t sprite;
        PixelRect source;
    };
    // Pages of the given width, each filled until nothing more fits below maxHeight.
    std::vector<Page> shelve(const std::vector<Item>& items, int width, int maxHeight) const;
    static void checkGroupsShareAPage(const std::vector<Sprite>& sprites,
                                      const std::vector<Page>& pages);

    int maxPageSize_;
    int padding_;
    bool padPageEdges_;
};

} // namespace assetgen
