/*
 * Sizes a plate to a caption and slips it into the caption's parent. Both placeBehind overloads
 * only choose the area, in the object's own coordinates, and leave the rest to placeOver. A null
 * result means nothing was added.
 */
#include "menu/widgets/CaptionPlate.hpp"

#include "global/TextureLookup.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <algorithm>
#include <cmath>

namespace game {

CaptionPlate::CaptionPlate() : Image(getTexture("captionPlate")) {
    setTouchable(false);
}

std::shared_ptr<CaptionPlate> CaptionPlate::placeBehind(platform::TextField& text) {
    return placeOver(text, text.textBounds());
}

std::shared_ptr<CaptionPlate> CaptionPlate::placeBehind(platform::DisplayObject& label) {
    return placeOver(label, label.getBounds(&label));
}

std::shared_ptr<CaptionPlate> CaptionPlate::placeOver(platform::DisplayObject& object,
                                                      const platform::Rectangle& area) {
    platform::DisplayObjectContainer* parent = object.parent();
    if (!parent || area.isEmpty()) {
        return nullptr;
    }
    const platform::Matrix& matrix = object.transformationMatrix();
    const platform::Point topLeft = matrix.transformPoint(area.x, area.y);
    const platform::Point bottomRight = matrix.transformPoint(area.right(), area.bottom());
    auto plate = std::make_shared<CaptionPlate>();
    // A negative scale swaps the mapped corners, so min and abs recover the box. An unscaled area
    // at x 20 and 100 wide gives a plate at x 17, 106 wide.
    plate->setPosition(std::min(topLeft.x, bottomRight.x) - MARGIN,
                       std::min(topLeft.y, bottomRight.y) - MARGIN);
    if (plate->texture()) {
        plate->setWidth(std::abs(bottomRight.x - topLeft.x) + 2 * MARGIN);
        plate->setHeight(std::abs(bottomRight.y - topLeft.y) + 2 * MARGIN);
    }
    // Taking the object's own index pushes the object up by one, so the plate is drawn directly
    // beneath it.
    parent->addChildAt(plate, parent->getChildIndex(&object));
    return plate;
}

} // namespace game
