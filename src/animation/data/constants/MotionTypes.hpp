#pragma once

namespace game {

// Type ids of motions: with the target object they form a motion's collision key.
// Id 2 is unassigned; ids without a motion class are reserved.
struct MotionTypes {
    static constexpr int ALPHA = 0;
    static constexpr int VOLUME = 1;
    static constexpr int COLOR = 3;
    static constexpr int FUNCTION = 4;
    static constexpr int GROUP = 5;
    static constexpr int NUMBER = 6;
    static constexpr int POSITION = 7;
    static constexpr int ROTATION = 8;
    static constexpr int SCALE = 9;
    static constexpr int SEQUENCE = 10;
    static constexpr int X = 11;
    static constexpr int Y = 12;
    static constexpr int ANIMATION = 13;
    static constexpr int STRING = 14;
    static constexpr int ANY = 15;
    static constexpr int TRANSFORM = 16;
    static constexpr int INTERPLOATION = 17;
    static constexpr int FILTER = 18;
    static constexpr int DELAY = 19;
    static constexpr int HEIGHT = 20;
};

} // namespace game
