#pragma once

namespace platform {

// How a picture combines with what lies below it (premultiplied alpha throughout).
// Auto takes the mode of the parent; the stage's Auto means Normal.
enum class BlendMode {
    Auto,
    Normal,
    None, // opaque: replaces what lies below
    Add,
    Multiply,
    Screen,
};

} // namespace platform
