/*
 * Declares the bounce that grows towards the end; a and p have no effect.
 */
#pragma once

#include "animation/interfaces/IEase.hpp"

namespace game {

class BounceEaseIn final : public IEase {
public:
    constexpr BounceEaseIn() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

} // namespace game
