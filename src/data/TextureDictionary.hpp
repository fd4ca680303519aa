#pragma once

#include <memory>
#include <vector>

namespace platform {
class Texture;
}

namespace game {

// Textures by a small integer id, held in a list indexed by id.
class TextureDictionary {
public:
    using TexturePtr = std::shared_ptr<platform::Texture>;

    // Grows the list with empty slots up to id; a later call with the same id replaces.
    // A negative id is ignored.
    void addTexture(int id, TexturePtr texture);
    // The texture of slot id; none for a slot never set or out of range.
    TexturePtr getTexture(int id) const;
    std::size_t size() const { return textures_.size(); }

private:
    std::vector<TexturePtr> textures_;
};

} // namespace game
