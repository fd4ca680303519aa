/*
 * Creates the texture without pixels, then copies the premultiplied image into it in bands from
 * the top row down. nextRow_ carries the progress between calls. Setting it to height_ ends the
 * upload, which also happens when no texture could be made or the pixels are taken away.
 */
#include "platform/assets/TextureUpload.hpp"

#include "platform/display/Texture.hpp"
#include "platform/render/Renderer.hpp"

#include <algorithm>
#include <utility>

namespace platform {

TextureUpload::TextureUpload(Renderer& renderer, DecodedImage image, double scale)
    : renderer_(renderer), image_(std::move(image)), width_(image_.width), height_(image_.height) {
    image_.premultiply();
    texture_ = renderer_.createTexture(width_, height_, nullptr, scale, true);
    if (!texture_ || !image_.pixels) {
        texture_ = nullptr;
        nextRow_ = height_;
        return;
    }
    texture_->base()->setOpaque(image_.opaque);
}

std::size_t TextureUpload::writeRows(std::size_t maxBytes) {
    if (isComplete()) {
        return 0;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    // With 400-byte rows a budget of 1000 gives 2 rows; a budget of 100 gives 0, raised to 1 so
    // the upload still advances.
    const int rows = static_cast<int>(std::clamp<std::size_t>(
        maxBytes / rowBytes, 1, static_cast<std::size_t>(height_ - nextRow_)));
    renderer_.writeTextureRows(*texture_->base(), nextRow_, rows,
                               image_.rgba() + static_cast<std::size_t>(nextRow_) * rowBytes);
    nextRow_ += rows;
    return static_cast<std::size_t>(rows) * rowBytes;
}

DecodedImage TextureUpload::takeImage() {
    DecodedImage image = std::move(image_);
    image_ = DecodedImage{};
    nextRow_ = height_;
    return image;
}

} // namespace platform
