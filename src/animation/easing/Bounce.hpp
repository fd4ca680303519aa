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

class BounceEaseIn final : public IEase {
public:
    constexpr BounceEaseIn() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

class BounceEaseInOut final : public IEase {
public:
    constexpr BounceEaseInOut() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
    static double easeIn(double t, double b, double c, double d);
};

// The shared instances of the bounce curves; they hold no state.
struct Bounce {
    static const BounceEaseIn easeIn;
    static const BounceEaseOut easeOut;
    static const BounceEaseInOut easeInOut;
};

} // namespace game
