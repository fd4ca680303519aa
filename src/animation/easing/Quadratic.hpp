/*
 * Declares three stateless parabolic curves and one shared instance of each, which a motion can
 * refer to by address.
 */
#pragma once

#include "animation/interfaces/IEase.hpp"

namespace game {

// Starts slowly: at half the time it has covered a quarter of the change.
class QuadraticEaseIn final : public IEase {
public:
    constexpr QuadraticEaseIn() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

// Starts fast: at half the time it has covered three quarters of the change.
class QuadraticEaseOut final : public IEase {
public:
    constexpr QuadraticEaseOut() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

// Speeds up, then slows down; the two halves join at half the change.
class QuadraticEaseInOut final : public IEase {
public:
    constexpr QuadraticEaseInOut() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

// The shared instances of the quadratic curves; they hold no state.
struct Quadratic {
    static const QuadraticEaseIn easeIn;
    static const QuadraticEaseOut easeOut;
    static const QuadraticEaseInOut easeInOut;
};

} // namespace game
