#pragma once

#include "platform/assets/AtlasDescription.hpp"
#include "platform/assets/FontDescription.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class BitmapFont;
class Texture;
class TextureAtlas;

// Where loaded data turns into the display layer's atlases and fonts (the pages go to the
// GPU through TextureUpload).
class DisplayAssetFactory {
public:
    // The description must fit the page (checked by the caller).
    static std::shared_ptr<TextureAtlas> makeAtlas(std::shared_ptr<Texture> page,
                                                   const AtlasDescription& description);
    static std::shared_ptr<BitmapFont> makeFont(const std::vector<std::shared_ptr<Texture>>& pages,
                                                const FontDescription& description);
    static std::vector<std::string> regionNames(const TextureAtlas& atlas, std::string_view prefix);
    static std::shared_ptr<Texture> region(const TextureAtlas& atlas, std::string_view name);
};

} // namespace platform
