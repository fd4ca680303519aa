#pragma once

#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"

#include <memory>
#include <optional>

namespace platform {

// A quad showing a texture, sized like the texture when made. The colour tints it.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Shows another texture at the current size.
    void setTexture(std::shared_ptr<Texture> texture);
    // Shows another texture and, with `readjust`, takes its size.
    void setTexture(std::shared_ptr<Texture> texture, bool readjust);
    // Back to the texture's own size (scale is kept).
    void readjustSize();

    // The part of the texture shown, as fractions 0..1 of it; (0, 0, 1, 1) by default.
    const Rectangle& texCoords() const { return texCoords_; }
    void setTexCoords(const Rectangle& fractions) { texCoords_ = fractions; }

    // Nine-slice: `grid` is the centre rectangle in the texture's points. Corners keep
    // their size, edges stretch along their length, the centre both ways; setting width
    // or height then resizes the image instead of scaling it.
    const std::optional<Rectangle>& scale9Grid() const { return scale9Grid_; }
    void setScale9Grid(std::optional<Rectangle> grid) { scale9Grid_ = grid; }

    // Horizontal repetition: the image's area is filled with copies of the texture, each
    // `tileWidth` local units wide, side by side from -(offset mod tileWidth); the
    // copies at the ends are cut to the area. A tileWidth of 0 turns it off.
    void setHorizontalTiling(double tileWidth, double offset);
    double tileWidth() const { return tileWidth_; }
    double tileOffset() const { return tileOffset_; }

    void setWidth(double value) override;
    void setHeight(double value) override;
    void render(Painter& painter) override;

private:
    void renderPlain(Painter& painter, double x0, double y0, double x1, double y1, double fu0,
                     double fv0, double fu1, double fv1);
    void renderScale9(Painter& painter);
    void renderTiles(Painter& painter);

    std::shared_ptr<Texture> texture_;
    Rectangle texCoords_{0.0, 0.0, 1.0, 1.0};
    std::optional<Rectangle> scale9Grid_;
    double tileWidth_ = 0.0;
    double tileOffset_ = 0.0;
};

} // namespace platform
