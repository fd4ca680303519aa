/*
 * Declares a stateless curve used through IEase, where a zero amplitude or period selects the
 * default.
 */
#pragma once

#include "animation/interfaces/IEase.hpp"

namespace game {

class ElasticEaseOut final : public IEase {
public:
    constexpr ElasticEaseOut() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

} // namespace game
