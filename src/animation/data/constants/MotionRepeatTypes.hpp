#pragma once

namespace game {

struct MotionRepeatTypes {
    // Repeat without end.
    static constexpr int INFINITE = -1;
};

} // namespace game
