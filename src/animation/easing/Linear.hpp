#pragma once

#include "animation/interfaces/IEase.hpp"

namespace game {

class LinearEaseNone final : public IEase {
public:
    constexpr LinearEaseNone() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

// The shared instances of the linear curves; they hold no state.
struct Linear {
    static const LinearEaseNone none;
};

} // namespace game
