/*
 * Fits a button's tap area to a rectangle by moving the button or cutting the area. Moving
 * compares both in the parent's coordinates; cutting brings the rectangle into the button's own.
 */
#include "display/HitAreaFit.hpp"

#include "display/TouchButton.hpp"

#include <algorithm>

namespace game {

platform::Rectangle hitAreaIn(const TouchButton& button, const platform::DisplayObject* space) {
    return platform::transformRectangle(button.getTransformationMatrix(space), button.getHitArea());
}

void keepHitAreaInside(TouchButton& button, const platform::Rectangle& area) {
    const platform::Rectangle hit = hitAreaIn(button, button.parent());
    const auto shift = [](double low, double high, double areaLow, double areaHigh) {
        // In an area of 0 to 100, a hit of 90 to 110 shifts by -10; one of -10 to 120 shifts by
        // 10, since max favours the low edge.
        if (high > areaHigh) {
            return std::max(areaLow - low, areaHigh - high);
        }
        return std::max(0.0, areaLow - low);
    };
    button.setPosition(button.x() + shift(hit.x, hit.right(), area.x, area.right()),
                       button.y() + shift(hit.y, hit.bottom(), area.y, area.bottom()));
}

void clipHitArea(TouchButton& button, const platform::Rectangle& area) {
    const platform::Matrix toParent = button.getTransformationMatrix(button.parent());
    // The hit area is kept in the button's own coordinates, hence the inverse.
    const platform::Rectangle local = platform::transformRectangle(toParent.inverted(), area);
    button.setHitArea(button.getHitArea().intersection(local));
}

} // namespace game
