#pragma once

#include "platform/assets/DecodedImage.hpp"

#include <cstddef>
#include <memory>

namespace platform {

class Renderer;
class Texture;

// A decoded picture on its way to the GPU a band of rows at a time, so that a large page
// never holds one frame for the whole of its copy. Every format goes to the GPU as RGBA8;
// mipmaps and padding are not made. Main thread only.
class TextureUpload {
public:
    // Makes the texture at once, its opacity known from the image; the pixels go in with
    // writeRows. They are premultiplied here when the worker has not done it.
    TextureUpload(Renderer& renderer, DecodedImage image, double scale);

    // Writes the next rows, at most `maxBytes` of them but at least one row; returns the
    // bytes written.
    std::size_t writeRows(std::size_t maxBytes);
    // The pixels, for whoever frees them; nothing more is written afterwards.
    DecodedImage takeImage();
    bool isComplete() const { return nextRow_ >= height_; }
    // None when the renderer made none.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Renderer& renderer_;
    DecodedImage image_;
    std::shared_ptr<Texture> texture_;
    int width_ = 0;
    int height_ = 0;
    int nextRow_ = 0;
};

} // namespace platform
