/*
 * Lays text out in a box and draws the resulting glyphs. Setters that affect the layout only mark
 * it stale; layout() rebuilds it when something next measures or draws, and keeps the result in
 * mutable fields so that const getters can share it. Sizes and bounds therefore have to go through
 * layout() before reading laidOutWidth_ or laidOutHeight_.
 */
#include "platform/display/TextField.hpp"

#include "platform/display/FontRegistry.hpp"
#include "platform/render/Painter.hpp"

#include <limits>

namespace platform {

TextField::TextField(double width, double height, std::string text, std::string fontName,
                     double fontSize, std::uint32_t color)
    : text_(std::move(text)), fontName_(std::move(fontName)), fontSize_(fontSize),
      color_(color & 0xFFFFFF), boxWidth_(width), boxHeight_(height) {}

void TextField::setText(std::string value) {
    // Setting the same text again keeps the finished layout.
    if (value != text_) {
        text_ = std::move(value);
        invalidate();
    }
}
void TextField::setFontName(std::string value) {
    fontName_ = std::move(value);
    invalidate();
}
void TextField::setFontSize(double value) {
    fontSize_ = value;
    invalidate();
}
void TextField::setHAlign(HAlign value) {
    hAlign_ = value;
    invalidate();
}
void TextField::setVAlign(VAlign value) {
    vAlign_ = value;
    invalidate();
}
void TextField::setAutoSize(TextFieldAutoSize value) {
    autoSize_ = value;
    invalidate();
}

void TextField::setWidth(double value) {
    // When the width follows the text, layout() replaces this value with the measured one and uses
    // it only while the font is missing.
    boxWidth_ = value;
    invalidate();
}
void TextField::setHeight(double value) {
    boxHeight_ = value;
    invalidate();
}

double TextField::boxWidth() const {
    layout();
    return laidOutWidth_;
}
double TextField::boxHeight() const {
    layout();
    return laidOutHeight_;
}

const TextLayout& TextField::layout() const {
    const unsigned generation = FontRegistry::generation();
    // A change of the registry's generation also makes the layout stale, so the font is looked up
    // again then and not on every call.
    if (layoutValid_ && generation == fontGeneration_) {
        return layout_;
    }
    fontGeneration_ = generation;
    // Set before the font is known: a missing font is remembered too, and is not looked up again
    // until the generation changes or a setter runs.
    layoutValid_ = true;
    font_ = FontRegistry::getFont(fontName_);
    double w = boxWidth_;
    double h = boxHeight_;
    if (!font_) {
        layout_ = {};
        layout_.textBounds = {0.0, 0.0, 0.0, 0.0};
        laidOutWidth_ = w;
        laidOutHeight_ = h;
        return layout_;
    }
    const bool growsWidth =
        autoSize_ == TextFieldAutoSize::Horizontal || autoSize_ == TextFieldAutoSize::Both;
    const bool growsHeight =
        autoSize_ == TextFieldAutoSize::Vertical || autoSize_ == TextFieldAutoSize::Both;
    const bool wrap = !growsWidth;
    if (growsWidth) {
        // Measures on one unwrapped run: a quarter of the largest double is in effect no limit,
        // yet leaves room for sums without overflow.
        w = font_
                ->layout(text_, fontSize_, std::numeric_limits<double>::max() / 4, h, HAlign::Left,
                         VAlign::Top, false)
                .textBounds.width;
    }
    // Must follow the width step, since the wrapped height depends on the final `w`.
    if (growsHeight) {
        h = font_->layout(text_, fontSize_, w, h, HAlign::Left, VAlign::Top, wrap)
                .textBounds.height;
    }
    // The passes above only measure; this one places the glyphs with the real alignment inside the
    // fitted box.
    layout_ = font_->layout(text_, fontSize_, w, h, hAlign_, vAlign_, wrap);
    laidOutWidth_ = w;
    laidOutHeight_ = h;
    return layout_;
}

Rectangle TextField::textBounds() const {
    return layout().textBounds;
}

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    layout();
    const Rectangle local{0.0, 0.0, laidOutWidth_, laidOutHeight_};
    if (targetSpace == this) {
        return local;
    }
    return transformRectangle(getTransformationMatrix(targetSpace), local);
}

void TextField::render(Painter& painter) {
    const TextLayout& laid = layout();
    for (const PlacedGlyph& g : laid.glyphs) {
        const Texture* t = g.glyph->texture.get();
        if (t == nullptr) {
            continue;
        }
        const Rectangle& uv = t->uvRect();
        // Colour is applied here and is no part of the layout. A glyph texture 10 wide at x = 5
        // with scale 2 spans 5 to 25.
        painter.drawQuad(g.x, g.y, g.x + t->width() * g.scale, g.y + t->height() * g.scale, uv.x,
                         uv.y, uv.right(), uv.bottom(), t->base(), color_);
    }
}

} // namespace platform
