#include "animation/easing/Quadratic.hpp"

namespace game {

const QuadraticEaseIn Quadratic::easeIn;
const QuadraticEaseOut Quadratic::easeOut;
const QuadraticEaseInOut Quadratic::easeInOut;

} // namespace game
