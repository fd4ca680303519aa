#pragma once

#include "platform/display/DisplayObject.hpp"

#include <cstdint>

namespace platform {

// A rectangle of one colour, from (0, 0) to its local size.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    // 24-bit RGB; for pictures a tint that multiplies them (0xFFFFFF leaves them).
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

    // The size before scaling.
    double localWidth() const { return localWidth_; }
    double localHeight() const { return localHeight_; }
    void setLocalSize(double width, double height);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    double localWidth_;
    double localHeight_;
    std::uint32_t color_;
};

} // namespace platform
