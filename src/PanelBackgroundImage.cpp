/*
 * Builds a panel background from a named texture and marks out its stretchable centre.
 */
#include "PanelBackgroundImage.hpp"

#include "display/UiKitServices.hpp"

namespace game {

PanelBackgroundImage::PanelBackgroundImage() : Image(UiKitServices::texture("panelBackground")) {
    if (texture()) {
        // A texture 100 units wide leaves a centre of 20.
        setScale9Grid(platform::Rectangle{CORNER, CORNER, texture()->width() - CORNER * 2,
                                          texture()->height() - CORNER * 2});
    }
}

} // namespace game
