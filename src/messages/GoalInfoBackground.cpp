/*
 * Tiles one picture across 800 units, centring the row so that any excess is split between both
 * ends.
 */
#include "messages/GoalInfoBackground.hpp"

#include "messages/MessageArt.hpp"

#include <cmath>

namespace game {

GoalInfoBackground::GoalInfoBackground() {
    setTouchable(false);
    auto first = messageImage("goalAwardedBackground");
    const double width = first->localWidth();
    // Without a width the number of copies cannot be computed, so the single picture is added as
    // it is.
    if (width <= 0) {
        addChild(first);
        return;
    }
    // A picture 300 wide needs 3 copies, 900 in all; left becomes -50 and the row runs from -50 to
    // 850.
    const int copies = static_cast<int>(std::ceil(800 / width));
    const double left = (800 - copies * width) / 2;
    for (int i = 0; i < copies; ++i) {
        auto copy = i == 0 ? first : messageImage("goalAwardedBackground");
        copy->setX(left + i * width);
        addChild(copy);
    }
}

} // namespace game
