#pragma once

namespace game {

// Events that display objects dispatch on themselves, not on the bus.
struct EventNames {
    static constexpr const char* FRAME_UPDATE = "frame_update";
    // The misspelling is the established event text; listeners match it as is.
    static constexpr const char* SWIPE_LEFT = "swipte_left";
    static constexpr const char* SWIPE_RIGHT = "swipte_right";
};

} // namespace game
