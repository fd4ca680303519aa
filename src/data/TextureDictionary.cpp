/*
 * Stores textures in a vector indexed by id, growing it on demand and answering null for ids it
 * lacks.
 */
#include "data/TextureDictionary.hpp"

namespace game {

void TextureDictionary::addTexture(int id, TexturePtr texture) {
    if (id < 0) {
        return;
    }
    const auto slot = static_cast<std::size_t>(id);
    // Id 4 in an empty list makes five slots, 0 to 3 null.
    if (textures_.size() <= slot) {
        textures_.resize(slot + 1);
    }
    textures_[slot] = std::move(texture);
}

TextureDictionary::TexturePtr TextureDictionary::getTexture(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= textures_.size()) {
        return nullptr;
    }
    return textures_[static_cast<std::size_t>(id)];
}

} // namespace game
