#include "CannonPainter.hpp"

namespace assetgen {

bool CannonPainter::draw(const DrawContext& context) {
    return false;
}

} // namespace assetgen
