/*
 * Shows a count as filled segments by swapping the texture of three images that are created once
 * and kept.
 */
#include "menu/preplay/SubLevelProgressBar.hpp"

#include "global/TextureLookup.hpp"

namespace game {

namespace {

void fitSegment(platform::Image& segment) {
    segment.readjustSize();
    // A width of 0 gives nothing to scale from. At 16 wide and 18 apart, neighbours keep a gap of
    // 2.
    if (segment.width() > 0) {
        segment.setWidth(SubLevelProgressBar::SEGMENT_WIDTH);
    }
}

} // namespace

SubLevelProgressBar::SubLevelProgressBar() {
    setTouchable(false);
    for (int k = 0; k < 3; ++k) {
        auto segment = std::make_shared<platform::Image>(getTexture("subLevelProgressBar"));
        fitSegment(*segment);
        segment->setPosition(k * SEGMENT_SPACING, 0);
        segments[k] = segment;
        addChild(segment);
    }
}

void SubLevelProgressBar::setValue(int n) {
    for (int k = 0; k < 3; ++k) {
        // For n = 2, segments 0 and 1 fill; 0 or less empties the bar, 3 or more fills it.
        filled_[k] = n > k;
        segments[k]->setTexture(
            getTexture(filled_[k] ? "subLevelProgressBarFill" : "subLevelProgressBar"), true);
        fitSegment(*segments[k]);
    }
}

} // namespace game
