#include "animation/easing/Elastic.hpp"

namespace game {

const ElasticEaseIn Elastic::easeIn;
const ElasticEaseOut Elastic::easeOut;
const ElasticEaseInOut Elastic::easeInOut;

} // namespace game
