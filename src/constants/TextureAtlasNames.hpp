#pragma once

namespace game {

struct TextureAtlasNames {
    // The game atlas; its presence in the main store means the game set is loaded.
    static constexpr const char* MAIN = "main";
};

} // namespace game
