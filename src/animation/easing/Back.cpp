#include "animation/easing/Back.hpp"

namespace game {

const BackEaseIn Back::easeIn;
const BackEaseOut Back::easeOut;
const BackEaseInOut Back::easeInOut;

} // namespace game
