#pragma once

namespace platform {

// A colour filter for a display object and its descendants. The renderer supports the
// brightness part: +1 turns the picture white, 0 leaves it, -1 turns it black; the
// picture's alpha is kept. Several filters on one branch add up.
class ColorMatrixFilter {
public:
    ColorMatrixFilter() = default;

    // Back to the identity (brightness 0).
    void reset() { brightness_ = 0.0; }
    // Adds to the brightness, clamped to -1..1.
    void adjustBrightness(double value);
    void setBrightness(double value);
    double brightness() const { return brightness_; }
    // Releases nothing today; kept so owners can dispose filters like other resources.
    void dispose() { reset(); }

private:
    double brightness_ = 0.0;
};

} // namespace platform
