/*
 * Stores texture lists by id, keeping a slot never set distinct from one set to an empty list.
 */
#include "data/TextureListDictionary.hpp"

namespace game {

void TextureListDictionary::addTexture(int id, TextureList textures) {
    if (id < 0) {
        return;
    }
    const auto slot = static_cast<std::size_t>(id);
    if (lists_.size() <= slot) {
        lists_.resize(slot + 1);
    }
    lists_[slot] = std::move(textures);
}

const TextureListDictionary::TextureList* TextureListDictionary::getTexture(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= lists_.size() ||
        !lists_[static_cast<std::size_t>(id)]) {
        return nullptr;
    }
    // Points into lists_ itself, so it must not be kept across an addTexture that may grow the
    // vector.
    return &*lists_[static_cast<std::size_t>(id)];
}

} // namespace game
