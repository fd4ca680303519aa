#pragma once

#include "animation/interfaces/IEase.hpp"
#include "animation/interfaces/IMotion.hpp"

namespace game {

class IEaseEquationMotion : public virtual IMotion {
public:
    // The curve is one of the shared instances; motions refer to it, never own it.
    virtual void setEaseEquation(const IEase& ease) = 0;
    virtual void setEaseParams(double a, double p) = 0;
};

} // namespace game
