#pragma once

#include "platform/assets/AtlasDescription.hpp"
#include "platform/assets/DecodedImage.hpp"
#include "platform/assets/FontDescription.hpp"
#include "platform/assets/TextureOptions.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class BitmapFont;
class Renderer;
class Texture;
class TextureAtlas;

// Where loaded data turns into the display layer's textures, atlases and fonts.
// Main thread only: uploading talks to the GPU.
class DisplayAssetFactory {
public:
    static std::shared_ptr<Texture> upload(Renderer& renderer, const DecodedImage& image,
                                           double scale, const TextureOptions& options);
    // The description must fit the page (checked by the caller).
    static std::shared_ptr<TextureAtlas> makeAtlas(std::shared_ptr<Texture> page,
                                                   const AtlasDescription& description);
    static std::shared_ptr<BitmapFont> makeFont(const std::vector<std::shared_ptr<Texture>>& pages,
                                                const FontDescription& description);
    static std::vector<std::string> regionNames(const TextureAtlas& atlas, std::string_view prefix);
    static std::shared_ptr<Texture> region(const TextureAtlas& atlas, std::string_view name);
};

} // namespace platform
