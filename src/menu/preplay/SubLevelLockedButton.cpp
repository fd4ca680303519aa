#include "menu/preplay/SubLevelLockedButton.hpp"

#include "global/TextureLookup.hpp"
#include "menu/preplay/SubLevelButton.hpp"

namespace game {

SubLevelLockedButton::SubLevelLockedButton() : ImageButton(getTexture("subLevelLocked")) {
    // Same footprint as an unlocked sub-level, origin at its top left corner.
    if (image->width() > 0) {
        image->setScale(SubLevelButton::SIZE / image->width());
    }
    setPivot(0, 0);
    hitAreaPadding = {SubLevelButton::TAP_PADDING, SubLevelButton::TAP_PADDING};
    init();
}

} // namespace game
