#include "ScrollingImage.hpp"

#include <cmath>

namespace game {

ScrollingImage::ScrollingImage(std::shared_ptr<platform::Texture> texture)
    : Image(std::move(texture)) {}

double ScrollingImage::textureWidth() const {
    const double width = texture() ? texture()->width() : 0;
    return std::isfinite(width) && width > 0 ? width : 0;
}

void ScrollingImage::init() {
    initialized_ = true;
    bounds_ = getBounds(this);
    invalidate();
}

void ScrollingImage::invalidate() {
    const double width = textureWidth();
    const double scale = std::abs(scaleX());
    if (!initialized_ || width <= 0 || scale <= 0 || !std::isfinite(offsetX)) {
        setHorizontalTiling(0, 0);
        return;
    }
    // Floored: a negative offset shifts the row right without a gap at the left edge.
    double shift = std::fmod(offsetX, width);
    if (shift < 0) {
        shift += width;
    }
    // Copies are a texture wide in the parent's units, whatever the image's scale.
    setHorizontalTiling(width / scale, shift / scale);
}

void ScrollingImage::render(platform::Painter& painter) {
    if (textureWidth() <= 0) {
        return;
    }
    Image::render(painter);
}

} // namespace game
