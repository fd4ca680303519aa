#pragma once

namespace platform {

// Key codes the app sees. Letters and digits use their upper-case ASCII codes.
struct KeyCodes {
    static constexpr int BACK = 16777238; // device back; Backspace on a desktop
    static constexpr int HOME = 36;
    static constexpr int SPACE = 32;
    static constexpr int ENTER = 13;
    static constexpr int ESCAPE = 27;
    static constexpr int TAB = 9;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int P = 80;
    static constexpr int NONE = 0;
};

} // namespace platform
