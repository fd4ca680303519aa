#include "UiPainter.hpp"

namespace assetgen {

bool UiPainter::draw(const DrawContext& context) {
    return false;
}

} // namespace assetgen
