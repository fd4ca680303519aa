#include "AtlasPacker.hpp"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

std::vector<Page> AtlasPacker::shelve(const std::vector<Item>& items, int width,
                                      int maxHeight) const {
    std::vector<Page> pages;
    Page page;
    page.width = width;
    int shelfX = padding_, shelfY = padding_, shelfHeight = 0;
    for (const Item& item : items) {
        if (item.source.width + 2 * padding_ > width) {
            return {};
        }
        if (shelfX + item.source.width + padding_ > width) {
            shelfY += shelfHeight + padding_;
            shelfX = padding_;
            shelfHeight = 0;
        }
        if (shelfY + item.source.height + padding_ > maxHeight) {
            if (page.placements.empty()) {
                return {};
            }
            page.height = shelfY;
            pages.push_back(std::move(page));
            page = Page{};
            page.width = width;
            shelfX = padding_;
            shelfY = padding_;
            shelfHeight = 0;
        }
        page.placements.push_back({item.sprite, item.source, shelfX, shelfY});
        shelfX += item.source.width + padding_;
        shelfHeight = std::max(shelfHeight, item.source.height);
    }
    page.height = shelfY + shelfHeight + padding_;
    pages.push_back(std::move(page));
    for (Page& p : pages) {
        p.height = std::min(maxHeight, (p.height + 3) / 4 * 4);
    }
    return pages;
}

std::vector<Page> AtlasPacker::pack(const std::vector<Sprite>& sprites) const {
    std::vector<Item> items;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = sprites[i];
        PixelRect source{0, 0, sprite.picture.width(), sprite.picture.height()};
        if (sprite.trim) {
            source = sprite.picture.opaqueBounds();
        }
        items.push_back({i, source});
    }
    std::sort(items.begin(), items.end(), [&sprites](const Item& a, const Item& b) {
        if (a.source.height != b.source.height) {
            return a.source.height > b.source.height;
        }
        if (a.source.width != b.source.width) {
            return a.source.width > b.source.width;
        }
        return sprites[a.sprite].name < sprites[b.sprite].name;
    });
    if (items.empty()) {
        return {};
    }
    // The smallest single page, else full-size pages.
    std::vector<Page> best;
    long bestArea = 0;
    for (int width = 128; width <= maxPageSize_; width *= 2) {
        std::vector<Page> pages = shelve(items, width, maxPageSize_);
        if (pages.size() == 1) {
            long area = static_cast<long>(pages[0].width) * pages[0].height;
            if (best.empty() || area < bestArea) {
                best = std::move(pages);
                bestArea = area;
            }
        }
    }
    if (!best.empty()) {
        return best;
    }
    best = shelve(items, maxPageSize_, maxPageSize_);
    if (best.empty()) {
        throw std::runtime_error("a picture is larger than an atlas page");
    }
    return best;
}

} // namespace assetgen
