/*
 * Declares the three back curves behind the common IEase call, so a motion can take any of them.
 * The argument a sets the overshoot, and p has no effect.
 */
#pragma once

#include "animation/interfaces/IEase.hpp"

namespace game {

class BackEaseIn final : public IEase {
public:
    // Being constexpr, it lets the shared instance be set up before dynamic initialisation, ready
    // for other static objects.
    constexpr BackEaseIn() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

class BackEaseOut final : public IEase {
public:
    constexpr BackEaseOut() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

class BackEaseInOut final : public IEase {
public:
    constexpr BackEaseInOut() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

// The shared instances of the back curves; they hold no state.
struct Back {
    static const BackEaseIn easeIn;
    static const BackEaseOut easeOut;
    static const BackEaseInOut easeInOut;
};

} // namespace game
