#pragma once

#include <vector>

namespace platform {

// Whole pixels [left, right) x [top, bottom) of a render target, rows from the top.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
    long area() const { return isEmpty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
    bool contains(const PixelBox& other) const {
        return other.left >= left && other.top >= top && other.right <= right &&
               other.bottom <= bottom;
    }
    bool intersects(const PixelBox& other) const { return !intersection(other).isEmpty(); }
    PixelBox intersection(const PixelBox& other) const;
    // Smallest box holding both; an empty operand adds nothing.
    PixelBox united(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

// The smallest box holding every pixel of `box` that none of `covers` holds; empty when
// they hide all of it.
PixelBox uncoveredBounds(const PixelBox& box, const std::vector<PixelBox>& covers);

// The parts of `box` outside `hole`: the rows above and below it, then the columns beside
// it; empty ones left out.
std::vector<PixelBox> boxesAround(const PixelBox& box, const PixelBox& hole);

} // namespace platform
