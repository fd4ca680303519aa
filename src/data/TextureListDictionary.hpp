#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Texture;
}

namespace game {

// Frame sequences (lists of textures) by a small integer id.
class TextureListDictionary {
public:
    using TextureList = std::vector<std::shared_ptr<platform::Texture>>;

    // Grows the list with empty slots up to id; a later call with the same id replaces.
    // A negative id is ignored.
    void addTexture(int id, TextureList textures);
    // The list of slot id; none for a slot never set or out of range.
    const TextureList* getTexture(int id) const;
    std::size_t size() const { return lists_.size(); }

private:
    std::vector<std::optional<TextureList>> lists_;
};

} // namespace game
