#pragma once

#include "platform/display/Geometry.hpp"
#include "platform/display/TextureBase.hpp"

#include <memory>
#include <optional>

namespace platform {

// A region of a GPU texture, measured in points: pixels divided by the texture's scale
// (a scale-2 atlas holds pictures at twice the resolution of the design units).
// A trimmed picture has a frame: the untrimmed size, and where the region sits in it
// (the frame's x and y are minus that offset).
class Texture {
public:
    // The whole of `base`.
    static std::shared_ptr<Texture> fromBase(std::shared_ptr<TextureBase> base, double scale = 1.0);
    // A part of `parent`; `region` and `frame` are in the parent's points.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent,
                                                const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt);

    // Size as shown: the frame's when trimmed, the region's otherwise.
    double width() const { return frame_ ? frame_->width : region_.width; }
    double height() const { return frame_ ? frame_->height : region_.height; }
    // The region's size in pixels.
    double nativeWidth() const { return region_.width * scale_; }
    double nativeHeight() const { return region_.height * scale_; }
    double scale() const { return scale_; }
    // The region within the base, in points.
    const Rectangle& region() const { return region_; }
    const std::optional<Rectangle>& frame() const { return frame_; }
    // The region within the base as fractions 0..1.
    const Rectangle& uvRect() const { return uv_; }

    // No transparent pixel where the region is sampled (its edges included), so it
    // may be drawn without blending. Parts of an opaque whole are opaque.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool value) { opaque_ = value; }
    // A part of the base (0..1 of it) with no transparent pixel, filtering included:
    // where the region is drawn over it, it hides what lies below. Parts cut from this
    // texture keep it.
    const std::optional<Rectangle>& opaquePart() const { return opaquePart_; }
    // `part` in points of the base.
    void setOpaquePart(const Rectangle& part);

    TextureBase* base() const { return base_.get(); }
    const std::shared_ptr<TextureBase>& sharedBase() const { return base_; }
    void setSmoothing(TextureSmoothing value) {
        if (base_) {
            base_->setSmoothing(value);
        }
    }

    Texture(std::shared_ptr<TextureBase> base, double scale, Rectangle region,
            std::optional<Rectangle> frame);

protected:
    // The base holds its rows bottom first (as a window does): the region is sampled
    // upside down, so the picture shows upright.
    void sampleRowsBottomFirst();

private:
    std::shared_ptr<TextureBase> base_;
    double scale_;
    Rectangle region_;
    std::optional<Rectangle> frame_;
    Rectangle uv_;
    bool opaque_ = false;
    std::optional<Rectangle> opaquePart_;
};

} // namespace platform
