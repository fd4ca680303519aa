#pragma once

namespace platform {

// How the GPU should store a texture. Every texture is uploaded as RGBA8 for now;
// the choice is kept so a compressed path can be added without touching callers.
enum class TextureFormat { CompressedWithAlpha, UncompressedBgra };

// Options taken when a directory is queued; they apply to every texture of it.
struct TextureOptions {
    TextureFormat format = TextureFormat::UncompressedBgra;
    bool mipmaps = false;
    bool forcePowerOfTwo = false;

    friend bool operator==(const TextureOptions&, const TextureOptions&) = default;
};

} // namespace platform
