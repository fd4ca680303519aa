/*
 * Integer box arithmetic behind hiding covered pixels: overlap, union, the parts around a hole,
 * and the bounds of what a set of covers leaves visible. Overlaps come from intersection(), which
 * may hand back inverted edges, so the code tests isEmpty() before it uses one. uncoveredBounds()
 * clips the covers to the box, cuts the box into a grid along their edges, marks the covered cells
 * in a bitmap and turns the outermost open cells back into pixels.
 */
#include "platform/render/PixelBox.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace platform {

PixelBox PixelBox::intersection(const PixelBox& other) const {
    // Boxes that do not meet give inverted edges, not zeros: [0, 4) and [6, 9) give left 6 and
    // right 4, which isEmpty() reports as empty.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelBox PixelBox::united(const PixelBox& other) const {
    // Empty operands must go first, since their edges would still count below: {0,0,0,0} with
    // {5,5,9,9} would stretch to {0,0,9,9}.
    if (isEmpty()) {
        return other;
    }
    if (other.isEmpty()) {
        return *this;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

std::vector<PixelBox> boxesAround(const PixelBox& box, const PixelBox& hole) {
    // Clipping keeps the four parts within `box` when the hole reaches past it.
    const PixelBox inside = hole.intersection(box);
    if (inside.isEmpty()) {
        return box.isEmpty() ? std::vector<PixelBox>{} : std::vector<PixelBox>{box};
    }
    std::vector<PixelBox> parts;
    // The parts never overlap. Box {0,0,10,10} with hole {2,3,5,6} gives {0,0,10,3}, {0,6,10,10},
    // {0,3,2,6} and {5,3,10,6}: 91 pixels, the 100 less the hole's 9.
    for (const PixelBox& part : {PixelBox{box.left, box.top, box.right, inside.top},
                                 PixelBox{box.left, inside.bottom, box.right, box.bottom},
                                 PixelBox{box.left, inside.top, inside.left, inside.bottom},
                                 PixelBox{inside.right, inside.top, box.right, inside.bottom}}) {
        if (!part.isEmpty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

PixelBox uncoveredBounds(const PixelBox& box, const std::vector<PixelBox>& covers) {
    if (box.isEmpty()) {
        return {};
    }
    // The covers' edges cut the box into cells, each wholly covered or not.
    std::vector<int> xs{box.left, box.right};
    std::vector<int> ys{box.top, box.bottom};
    std::vector<PixelBox> clipped;
    for (const PixelBox& cover : covers) {
        const PixelBox part = cover.intersection(box);
        if (part.isEmpty()) {
            continue;
        }
        if (part == box) {
            return {};
        }
        clipped.push_back(part);
        xs.insert(xs.end(), {part.left, part.right});
        ys.insert(ys.end(), {part.top, part.bottom});
    }
    if (clipped.empty()) {
        return box;
    }
    auto sortUnique = [](std::vector<int>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    sortUnique(xs);
    sortUnique(ys);
    // The box is not empty, so each list keeps at least two edges and there is at least one cell
    // each way.
    const std::size_t columns = xs.size() - 1;
    const std::size_t rows = ys.size() - 1;
    const std::size_t words = (columns + 63) / 64;
    std::vector<std::uint64_t> covered(rows * words, 0);
    // The value is one of the edges collected above, so lower_bound lands exactly on it.
    auto indexOf = [](const std::vector<int>& v, int value) {
        return static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), value) - v.begin());
    };
    for (const PixelBox& part : clipped) {
        const std::size_t c0 = indexOf(xs, part.left), c1 = indexOf(xs, part.right);
        const std::size_t r0 = indexOf(ys, part.top), r1 = indexOf(ys, part.bottom);
        for (std::size_t r = r0; r < r1; ++r) {
            std::uint64_t* row = &covered[r * words];
            for (std::size_t c = c0; c < c1; ++c) {
                row[c / 64] |= std::uint64_t{1} << (c % 64);
            }
        }
    }
    // Open cells: their rows and columns bound what stays visible.
    std::vector<std::uint64_t> openColumns(words, 0);
    std::size_t firstRow = rows, lastRow = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        bool open = false;
        for (std::size_t w = 0; w < words; ++w) {
            // The last word may be partly used: with 70 columns it holds 6, mask 0x3F. Unmasked,
            // its spare bits would pass for open cells. A full word is handled apart because
            // shifting by 64 is undefined.
            const std::size_t bits = std::min<std::size_t>(64, columns - w * 64);
            const std::uint64_t all =
                bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
            const std::uint64_t gaps = ~covered[r * words + w] & all;
            openColumns[w] |= gaps;
            open = open || gaps != 0;
        }
        if (open) {
            firstRow = std::min(firstRow, r);
            lastRow = r;
        }
    }
    // No single cover hid the box, but together they do.
    if (firstRow == rows) {
        return {};
    }
    std::size_t firstColumn = columns, lastColumn = 0;
    for (std::size_t w = 0; w < words; ++w) {
        if (openColumns[w] != 0) {
            // Bits 3 and 5 set in word 1 give first column 64 + 3 = 67 and last 64 + 63 - 58 = 69.
            firstColumn = std::min(firstColumn, w * 64 + std::countr_zero(openColumns[w]));
            lastColumn = w * 64 + 63 - std::countl_zero(openColumns[w]);
        }
    }
    // Cell i ends at edge i + 1, which exists because there is one more edge than cells.
    return {xs[firstColumn], ys[firstRow], xs[lastColumn + 1], ys[lastRow + 1]};
}

} // namespace platform
