#include "animation/easing/Bounce.hpp"

namespace game {

const BounceEaseIn Bounce::easeIn;
const BounceEaseOut Bounce::easeOut;
const BounceEaseInOut Bounce::easeInOut;

} // namespace game
