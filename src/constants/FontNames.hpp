/*
 * Gives font names as shared constants, spaces included.
 */
#pragma once

namespace game {

struct FontNames {
    static constexpr const char* DARORIZU = "Darorizu Basic";
    static constexpr const char* DARORIZU_EFFECTS = "Darorizu Effects";
};

} // namespace game
