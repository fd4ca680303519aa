/*
 * Declares the bounce at both ends; easeIn is static, so the first half's curve needs no instance.
 */
#pragma once

#include "animation/interfaces/IEase.hpp"

namespace game {

class BounceEaseInOut final : public IEase {
public:
    constexpr BounceEaseInOut() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
    static double easeIn(double t, double b, double c, double d);
};

} // namespace game
