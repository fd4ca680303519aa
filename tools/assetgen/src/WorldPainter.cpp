#include "WorldPainter.hpp"

namespace assetgen {

bool WorldPainter::draw(const DrawContext& context) {
    return false;
}

} // namespace assetgen
