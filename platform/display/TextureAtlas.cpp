/*
 * Cuts named parts out of one texture and finds them by name or prefix. The XML reader converts
 * pixels to points and feeds each entry through addRegion, the same path that callers use
 * directly. The parts share the atlas texture's base, and the sorted map makes prefix lookups a
 * short walk over neighbouring names.
 */
#include "platform/display/TextureAtlas.hpp"

#include <pugixml.hpp>

#include <utility>

namespace platform {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(std::shared_ptr<Texture> texture,
                                                    std::string_view xml) {
    pugi::xml_document doc;
    if (!texture || !doc.load_buffer(xml.data(), xml.size())) {
        return nullptr;
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        return nullptr;
    }
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    // `texture` was moved from on the line above, so the scale has to be read through the atlas.
    const double scale = atlas->texture_->scale();
    for (pugi::xml_node sub : root.children("SubTexture")) {
        const std::string name = sub.attribute("name").as_string();
        if (name.empty()) {
            continue;
        }
        // At scale 2 a pixel x of 64 becomes 32 points. A missing attribute reads as 0.
        const Rectangle region{sub.attribute("x").as_double() / scale,
                               sub.attribute("y").as_double() / scale,
                               sub.attribute("width").as_double() / scale,
                               sub.attribute("height").as_double() / scale};
        std::optional<Rectangle> frame;
        // A frame needs both sizes; without them the part counts as untrimmed, and lone offsets
        // are ignored.
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight")) {
            frame = Rectangle{sub.attribute("frameX").as_double() / scale,
                              sub.attribute("frameY").as_double() / scale,
                              sub.attribute("frameWidth").as_double() / scale,
                              sub.attribute("frameHeight").as_double() / scale};
        }
        atlas->addRegion(name, region, frame);
    }
    return atlas;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region,
                             std::optional<Rectangle> frame, bool opaque,
                             std::optional<Rectangle> opaquePart) {
    auto texture = Texture::fromTexture(texture_, region, frame);
    // Only ever raises the flag: with `opaque` false the part keeps what it took over from the
    // atlas texture.
    if (texture && opaque) {
        texture->setOpaque(true);
    }
    // A fully opaque region needs no separate part. Otherwise the part moves from region to base
    // coordinates, so x = 10 in a region at 100 becomes 110, and is clipped so that it cannot
    // reach into a neighbouring picture.
    if (texture && opaquePart && !opaque) {
        const Rectangle inBase{texture->region().x + opaquePart->x,
                               texture->region().y + opaquePart->y, opaquePart->width,
                               opaquePart->height};
        texture->setOpaquePart(inBase.intersection(texture->region()));
    }
    textures_[name] = std::move(texture);
}

void TextureAtlas::removeRegion(const std::string& name) {
    // Textures already handed out stay alive through their own shared pointers.
    textures_.erase(name);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> result;
    // Names sharing a prefix sit side by side in the map, so the walk starts at the first possible
    // one and ends at the first mismatch. An empty prefix matches everything.
    for (auto it = textures_.lower_bound(prefix);
         it != textures_.end() && it->first.starts_with(prefix); ++it) {
        result.push_back(it->second);
    }
    return result;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> result;
    for (auto it = textures_.lower_bound(prefix);
         it != textures_.end() && it->first.starts_with(prefix); ++it) {
        result.push_back(it->first);
    }
    return result;
}

} // namespace platform
