#pragma once

#include "animation/interfaces/IEase.hpp"

namespace game {

class BounceEaseOut final : public IEase {
public:
    constexpr BounceEaseOut() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
    // The bouncing curve itself; the in and in-out curves are built from it.
    static double curve(double t, double b, double c, double d);
};

} // namespace game
