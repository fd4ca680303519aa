#pragma once

namespace game {

// Option bits of a motion: each enables one kind of callback.
struct MotionObjectOptions {
    static constexpr int NONE = 0;
    static constexpr int COMPLETE_CALLBACK = 1;
    static constexpr int UPDATE_CALLBACK = 2;
    static constexpr int REPEAT_CALLBACK = 4;
    static constexpr int START_CALLBACK = 8;
    static constexpr int DELEGATE_CALLBACK = 16;
};

} // namespace game
