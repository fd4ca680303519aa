/*
 * Builds the marker's picture from four side pieces, one line image and a distance label. The
 * label starts as "0m" and is public, so its owner can write the real distance.
 */
#include "engine/BestDistanceInfoContainer.hpp"
#include "engine/CentrePivot.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Image.hpp"

namespace game {

BestDistanceInfoContainer::BestDistanceInfoContainer() {
    setTouchable(false);
    for (int i = 0; i < 4; ++i) {
        auto side = std::make_shared<platform::Image>(getTexture("personalBestSideLine"));
        centrePivot(*side, 0.5, 0);
        // Each piece sits one piece height below the last, forming a continuous column. The -92.5
        // cancels the 92.5 at which BestDistanceBarMessage places this container, so the column
        // stands at the marker's own x.
        side->setPosition(-92.5, -198.5 + i * side->height());
        addChild(side);
    }
    auto line = std::make_shared<platform::Image>(getTexture("personalBestLine"));
    line->setPosition(-125, -201);
    addChild(line);
    label = std::make_shared<platform::TextField>(180, 28, "0m", FontNames::DARORIZU_EFFECTS, 17,
                                                  0xFFFFFF);
    label->setHAlign(platform::HAlign::Left);
    label->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    label->setPosition(-72, -145);
    addChild(label);
}

} // namespace game
