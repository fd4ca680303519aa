/*
 * Builds the header once, in its constructor: a line along the top and bottom edge, then a star
 * and the count text placed side by side from the left edge of the centred content column.
 */
#include "menu/postplay/ObjectivesLabel.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"

#include <string>

namespace game {

namespace {

constexpr std::uint32_t LINE_COLOUR = 0x3A3A3A;
constexpr std::uint32_t TEXT_GREY = 0xAAAAAA;

} // namespace

ObjectivesLabel::ObjectivesLabel(int count, int total, double width, double contentWidth)
    : text(std::make_shared<platform::TextField>(10, HEIGHT - 4,
                                                 std::to_string(count) + " of " +
                                                     std::to_string(total) + " Sub-Quests Complete",
                                                 FontNames::DARORIZU_EFFECTS, 12, TEXT_GREY)) {
    setTouchable(false);
    auto top = std::make_shared<platform::Quad>(width, 2, LINE_COLOUR);
    auto bottom = std::make_shared<platform::Quad>(width, 2, LINE_COLOUR);
    bottom->setY(HEIGHT - 2);
    addChild(top);
    addChild(bottom);
    auto star = std::make_shared<platform::Image>(getTexture("starIcon"));
    // An image without width would make the scale divide by zero. Otherwise the star ends up 20
    // wide, and the text is placed from that scaled width.
    if (star->width() > 0) {
        star->setScale(20 / star->width());
    }
    text->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    // With a width of 800 and a content width of 600 the star starts at 100.
    const double left = (width - contentWidth) / 2;
    star->setPosition(left, (HEIGHT - star->height()) / 2);
    text->setPosition(star->x() + star->width() + 6, 2);
    addChild(star);
    addChild(text);
}

} // namespace game
