/*
 * Describes a rectangle of a shared GPU picture in points and derives the fractions used to sample
 * it. Parts cut from a texture share its base and scale, and their regions count from the base's
 * corner, however deep the cutting goes.
 */
#include "platform/display/Texture.hpp"

#include <utility>

namespace platform {

Texture::Texture(std::shared_ptr<TextureBase> base, double scale, Rectangle region,
                 std::optional<Rectangle> frame)
    : base_(std::move(base)), scale_(scale > 0.0 ? scale : 1.0), region_(region), frame_(frame) {
    // Example: a base 512 pixels wide at scale 2 is 256 points, so a region at x = 64, 32 wide,
    // gets u = 0.25 and width 0.125.
    const double w = base_ ? base_->width() / scale_ : 1.0;
    const double h = base_ ? base_->height() / scale_ : 1.0;
    uv_ = {w > 0 ? region_.x / w : 0.0, h > 0 ? region_.y / h : 0.0,
           w > 0 ? region_.width / w : 0.0, h > 0 ? region_.height / h : 0.0};
}

std::shared_ptr<Texture> Texture::fromBase(std::shared_ptr<TextureBase> base, double scale) {
    // Checked here as well as in the constructor, because the region below already divides by the
    // scale.
    if (scale <= 0.0) {
        scale = 1.0;
    }
    const Rectangle region{0.0, 0.0, base ? base->width() / scale : 0.0,
                           base ? base->height() / scale : 0.0};
    auto texture = std::make_shared<Texture>(base, scale, region, std::nullopt);
    texture->opaque_ = base && base->isOpaque();
    return texture;
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent,
                                              const Rectangle& region,
                                              std::optional<Rectangle> frame) {
    if (!parent) {
        return nullptr;
    }
    // Offsets add up: region x = 20 in a parent at x = 100 lies at 120 in the base.
    const Rectangle inBase{parent->region_.x + region.x, parent->region_.y + region.y, region.width,
                           region.height};
    auto texture = std::make_shared<Texture>(parent->base_, parent->scale_, inBase, frame);
    texture->opaque_ = parent->opaque_;
    texture->opaquePart_ = parent->opaquePart_;
    return texture;
}

void Texture::sampleRowsBottomFirst() {
    // Starts at the far edge and runs back: y = 0.25, height 0.5 becomes y = 0.75, height -0.5. A
    // second call would undo it.
    uv_ = {uv_.x, uv_.y + uv_.height, uv_.width, -uv_.height};
}

void Texture::setOpaquePart(const Rectangle& part) {
    const double w = base_ ? base_->width() / scale_ : 0.0;
    const double h = base_ ? base_->height() / scale_ : 0.0;
    if (w <= 0.0 || h <= 0.0 || part.isEmpty()) {
        opaquePart_.reset();
        return;
    }
    opaquePart_ = Rectangle{part.x / w, part.y / h, part.width / w, part.height / h};
}

} // namespace platform
