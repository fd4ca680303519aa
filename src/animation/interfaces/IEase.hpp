#pragma once

namespace game {

// An easing curve: t from 0 to d, value from b to b + c. `a` and `p` are the
// curve's extra parameters (overshoot, or amplitude and period); 0 means default.
class IEase {
public:
    virtual ~IEase() = default;
    virtual double update(double t, double b, double c, double d, double a = 0,
                          double p = 0) const = 0;
};

} // namespace game
