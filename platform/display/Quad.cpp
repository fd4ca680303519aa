/*
 * Draws a flat rectangle from its stored size and colour, and reports its bounds by carrying that
 * same rectangle into another object's space.
 */
#include "platform/display/Quad.hpp"

#include "platform/render/Painter.hpp"

namespace platform {

Quad::Quad(double width, double height, std::uint32_t color)
    : localWidth_(width), localHeight_(height), color_(color & 0xFFFFFF) {}

void Quad::setLocalSize(double width, double height) {
    localWidth_ = width;
    localHeight_ = height;
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    const Rectangle local{0.0, 0.0, localWidth_, localHeight_};
    // In its own space no matrix is needed, so the untransformed size comes back.
    if (targetSpace == this) {
        return local;
    }
    return transformRectangle(getTransformationMatrix(targetSpace), local);
}

void Quad::render(Painter& painter) {
    painter.drawQuad(0.0, 0.0, localWidth_, localHeight_, 0.0, 0.0, 1.0, 1.0, nullptr, color_);
}

} // namespace platform
