#pragma once

#include "platform/display/Texture.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Named parts of one texture. Names are kept sorted, so the textures of a prefix come
// in name order ("coin/0000", "coin/0001", ...).
class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<Texture> texture);
    // Reads the XML form: <TextureAtlas><SubTexture name x y width height
    // [frameX frameY frameWidth frameHeight]/>...; coordinates in pixels of the
    // atlas picture. Returns null for text that does not parse.
    static std::shared_ptr<TextureAtlas> fromXml(std::shared_ptr<Texture> texture,
                                                 std::string_view xml);

    // `region` and `frame` in points of the atlas texture. Replaces an earlier entry.
    // `opaque` marks a region known to hold no transparent pixel, its edges included;
    // `opaquePart`, in points from the region's top-left corner, a part that holds none.
    void addRegion(const std::string& name, const Rectangle& region,
                   std::optional<Rectangle> frame = std::nullopt, bool opaque = false,
                   std::optional<Rectangle> opaquePart = std::nullopt);
    void removeRegion(const std::string& name);

    // Null when the atlas has no such name.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every texture whose name starts with `prefix`, in name order.
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace platform
