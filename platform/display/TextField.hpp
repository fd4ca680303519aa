#pragma once

#include "platform/display/BitmapFont.hpp"
#include "platform/display/DisplayObject.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class TextFieldAutoSize {
    None,       // the box keeps its size; lines wrap at its width
    Horizontal, // the box's width follows the text; no wrapping
    Vertical,   // the box's height follows the text; lines wrap at its width
    Both,       // the box takes the text's size
};

// Text in a bitmap font (looked up by face name in the FontRegistry when drawn or
// measured) inside a box. Width and height are the box's: setting them resizes the box
// instead of scaling. A missing font shows nothing and measures 0.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = "", std::string fontName = "",
              double fontSize = 12.0, std::uint32_t color = 0xFFFFFF);

    const std::string& text() const { return text_; }
    void setText(std::string value);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string value);
    double fontSize() const { return fontSize_; }
    void setFontSize(double value);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign value);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign value);
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize value);

    double boxWidth() const;
    double boxHeight() const;
    void setWidth(double value) override;
    void setHeight(double value) override;

    // Where the text lies in local units.
    Rectangle textBounds() const;
    // Every glyph as laid out in the box, in local units.
    const TextLayout& placedGlyphs() const { return layout(); }
    double textWidth() const { return textBounds().width; }
    double textHeight() const { return textBounds().height; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    const TextLayout& layout() const;
    void invalidate() { layoutValid_ = false; }

    std::string text_;
    std::string fontName_;
    double fontSize_;
    std::uint32_t color_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    double boxWidth_;
    double boxHeight_;
    mutable TextLayout layout_;
    mutable bool layoutValid_ = false;
    mutable double laidOutWidth_ = 0.0;
    mutable double laidOutHeight_ = 0.0;
    mutable std::shared_ptr<BitmapFont> font_;
    mutable unsigned fontGeneration_ = 0;
};

} // namespace platform
