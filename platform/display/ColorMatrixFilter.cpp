/*
 * Keeps brightness within -1..1; NaN is caught before std::clamp, which would let it through, and
 * becomes 0.
 */
#include "platform/display/ColorMatrixFilter.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void ColorMatrixFilter::adjustBrightness(double value) {
    setBrightness(brightness_ + value);
}

void ColorMatrixFilter::setBrightness(double value) {
    brightness_ = std::isnan(value) ? 0.0 : std::clamp(value, -1.0, 1.0);
}

} // namespace platform
