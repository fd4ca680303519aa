#include "animation/easing/Linear.hpp"

namespace game {

const LinearEaseNone Linear::none;

} // namespace game
