#pragma once

namespace game {

// A volume setting kept for a sound slot.
struct SoundTransform {
    double volume = 1.0;
};

} // namespace game
