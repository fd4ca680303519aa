#include "PetPainter.hpp"

namespace assetgen {

bool PetPainter::draw(const DrawContext& context) {
    return false;
}

} // namespace assetgen
