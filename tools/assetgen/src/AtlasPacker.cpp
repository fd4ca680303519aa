/*
 * Packs pictures into atlas pages by tracking a skyline, the lower edge of what is already placed,
 * with y growing downwards. pack() cuts each picture to the part worth storing, sorts the parts,
 * then calls shelve() for several page widths and keeps the smallest result that is a single page.
 * If there is none, it fills as many pages of full size as needed and checks that no group was
 * split. An empty list from shelve() means that some picture can't fit at all.
 */
#include "AtlasPacker.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace assetgen {

namespace {

// Bottom-left skyline: the top edge of everything placed so far, as runs of equal height.
class Skyline {
public:
    // Free from `start` (both axes) over `extent` columns.
    Skyline(int width, int start, int extent) : width_(width) {
        runs_.push_back({start, start, extent});
    }

    // Lowest place for a w x h item (ties: leftmost); false when it is wider than the page.
    bool find(int w, int& bestX, int& bestY) const {
        bestY = -1;
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const int x = runs_[i].x;
            // Runs go from left to right, so once the item sticks out on the right here, it does
            // so from each later run too.
            if (x + w > runs_.back().x + runs_.back().width) {
                break;
            }
            // The item rests on the deepest run beneath it. Over runs with y 10, 30 and 20 it
            // starts at 30, and the gap above the others is lost.
            int y = 0;
            for (std::size_t j = i; j < runs_.size() && runs_[j].x < x + w; ++j) {
                y = std::max(y, runs_[j].y);
            }
            if (bestY < 0 || y < bestY) {
                bestY = y;
                bestX = x;
            }
        }
        return bestY >= 0;
    }

    // Replaces the skyline over columns x to x + w by one run at height `top`. Runs outside stay
    // as they are, and a run that is partly covered keeps its uncovered ends.
    void place(int x, int w, int top) {
        std::vector<Run> next;
        for (const Run& run : runs_) {
            const int runEnd = run.x + run.width;
            if (runEnd <= x || run.x >= x + w) {
                next.push_back(run);
                continue;
            }
            if (run.x < x) {
                next.push_back({run.x, run.y, x - run.x});
            }
            // True only for the first run that is touched: after the push the last run ends at x +
            // w, so the new run is added once even when the item spans several old ones.
            if (next.empty() || next.back().x + next.back().width <= x) {
                next.push_back({x, top, w});
            }
            if (runEnd > x + w) {
                next.push_back({x + w, run.y, runEnd - x - w});
            }
        }
        // merge neighbours of equal height
        runs_.clear();
        // Without merging, find() would still work but would try more and more starting points on
        // level ground.
        for (const Run& run : next) {
            if (!runs_.empty() && runs_.back().y == run.y) {
                runs_.back().width += run.width;
            } else {
                runs_.push_back(run);
            }
        }
    }

private:
    struct Run {
        int x, y, width;
    };
    int width_;
    std::vector<Run> runs_;
};

} // namespace

std::vector<Page> AtlasPacker::shelve(const std::vector<Item>& items, int width,
                                      int maxHeight) const {
    std::vector<Page> pages;
    std::vector<const Item*> left;
    // Each item takes its padding to the right and below; at the page's far edges that
    // padding may hang over when the edges need none.
    const int margin = padPageEdges_ ? 2 * padding_ : 0;
    // With padded edges, packing starts at `padding_` and each item brings its own right and lower
    // padding, which makes 2 * padding_ in all. Without them it starts at 0 and the area is
    // `padding_` larger, so a picture of 256 with padding 2 takes 258 of 258 columns on a page of
    // 256.
    const int start = padPageEdges_ ? padding_ : 0;
    const int extent = padPageEdges_ ? width - padding_ : width + padding_;
    const int heightLimit = padPageEdges_ ? maxHeight : maxHeight + padding_;
    for (const Item& item : items) {
        if (item.source.width + margin > width || item.source.height + margin > maxHeight) {
            return {};
        }
        left.push_back(&item);
    }
    // Fill one page at a time; what does not fit waits for the next page, in the same order.
    while (!left.empty()) {
        Page page;
        page.width = width;
        Skyline skyline(width, start, extent);
        int usedHeight = 0;
        std::vector<const Item*> later;
        for (const Item* item : left) {
            int x = 0, y = 0;
            const int w = item->source.width + padding_;
            const int h = item->source.height + padding_;
            // An item that is put off doesn't stop the page: smaller ones after it may still fill
            // the space that is left.
            if (!skyline.find(w, x, y) || y + h > heightLimit) {
                later.push_back(item);
                continue;
            }
            skyline.place(x, w, y + h);
            page.placements.push_back({item->sprite, item->source, x, y});
            usedHeight = std::max(usedHeight, y + h);
        }
        // Nothing fitted on a fresh page, so a further round would not get on either; this keeps
        // the loop from running for ever.
        if (page.placements.empty()) {
            return {};
        }
        // Rounds up to a multiple of 4, so 130 becomes 132, but not beyond the limit. The cap also
        // cuts off padding that hangs over the lower edge.
        page.height = std::min(maxHeight, (usedHeight + 3) / 4 * 4);
        pages.push_back(std::move(page));
        left = std::move(later);
    }
    return pages;
}

std::vector<Page> AtlasPacker::pack(const std::vector<Sprite>& sprites) const {
    std::vector<Item> items;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = sprites[i];
        PixelRect source{0, 0, sprite.picture.width(), sprite.picture.height()};
        if (sprite.trim) {
            const PixelRect bounds = sprite.picture.opaqueBounds();
            source = bounds;
            if (sprite.trimKeepsBorder) {
                // Adds one pixel on each side but stays inside the picture. Bounds of x 5, width
                // 10 in a picture 20 wide give right = 16 and x = 4, so width 12; a side already
                // at the picture's border gains nothing.
                const int right = std::min(bounds.x + bounds.width + 1, sprite.picture.width());
                const int bottom = std::min(bounds.y + bounds.height + 1, sprite.picture.height());
                source.x = std::max(bounds.x - 1, 0);
                source.y = std::max(bounds.y - 1, 0);
                source.width = right - source.x;
                source.height = bottom - source.y;
            }
        }
        items.push_back({i, source});
    }
    // The items carry the sprite's index, so sorting them leaves the caller's list and the indices
    // in the placements valid.
    std::sort(items.begin(), items.end(), [&sprites](const Item& a, const Item& b) {
        const std::string& groupA = sprites[a.sprite].packGroup;
        const std::string& groupB = sprites[b.sprite].packGroup;
        if (groupA != groupB) {
            // Differing groups: the one without a name goes last, the others follow the alphabet.
            return groupB.empty() || (!groupA.empty() && groupA < groupB);
        }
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
    // Tries widths of 128, 256, 512 and so on at full height. A wider page may come out lower, so
    // the area decides; at equal area the narrower page stays.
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
    // Needed only here, as a single page can't split a group.
    checkGroupsShareAPage(sprites, best);
    return best;
}

void AtlasPacker::checkGroupsShareAPage(const std::vector<Sprite>& sprites,
                                        const std::vector<Page>& pages) {
    std::map<std::string, std::size_t> pageOfGroup;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const Placement& placement : pages[p].placements) {
            const std::string& group = sprites[placement.sprite].packGroup;
            // emplace() keeps an existing entry, so the value is the page where the group was
            // first seen; any other page means that the group is split.
            if (!group.empty() && pageOfGroup.emplace(group, p).first->second != p) {
                throw std::runtime_error("the pack group " + group + " does not fit one page");
            }
        }
    }
}

} // namespace assetgen
