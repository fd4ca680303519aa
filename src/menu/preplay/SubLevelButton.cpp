/*
 * Draws one sub-level as a number above a progress bar on a scaled background, all inside one
 * inner container that can bounce without moving the button. The constructor sets the layout;
 * later changes go through setNumText(), setSelected() and the bar. Selecting switches touch off
 * and starts a looping motion; deselecting or disposing removes it through the same helper.
 */
#include "menu/preplay/SubLevelButton.hpp"

#include "animation/data/constants/MotionRepeatTypes.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "constants/FontNames.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/preplay/SubLevelProgressBar.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

std::shared_ptr<SubLevelButton> SubLevelButton::create(int id) {
    return std::make_shared<SubLevelButton>(id);
}

SubLevelButton::SubLevelButton(int number)
    : id(number), inner(std::make_shared<platform::DisplayObjectContainer>()),
      background(std::make_shared<platform::Image>(getTexture("subLevelButton"))),
      numText(std::make_shared<platform::TextField>(SIZE, 26, std::to_string(number),
                                                    FontNames::DARORIZU_EFFECTS, 18, 0xFFFFFF)),
      bar(std::make_shared<SubLevelProgressBar>()) {
    if (background->width() > 0) {
        background->setScale(SIZE / background->width());
    }
    // Measured in the bar's own space, before it has a parent. Three segments 16 wide at 18 apart
    // span 52 units, so the bar starts at x = (72 - 52) / 2 = 10.
    const platform::Rectangle barBounds = bar->getBounds(bar.get());
    bar->setPosition((SIZE - barBounds.width) / 2, SIZE - 16 - barBounds.height);
    numText->setPosition(0, bar->y() - 30);
    inner->addChild(background);
    inner->addChild(numText);
    inner->addChild(bar);
    // Scaled about its centre while selected.
    inner->setPivot(SIZE / 2, SIZE / 2);
    // The position equals the pivot, so the art still covers 0 to SIZE at scale 1.
    inner->setPosition(SIZE / 2, SIZE / 2);
    addChild(inner);
    hitAreaPadding = {TAP_PADDING, TAP_PADDING};
    init();
}

void SubLevelButton::setNumText(const std::string& value) {
    numText->setText(value);
}

void SubLevelButton::stopSelectedMotion() {
    // The pointer is cleared too, so a second call finds nothing to remove.
    if (selectedMotion) {
        removeMotion(selectedMotion);
        selectedMotion.reset();
    }
}

void SubLevelButton::setSelected(bool value) {
    if (value == isSelected_ || isDisposed()) {
        return;
    }
    isSelected_ = value;
    stopSelectedMotion();
    if (value) {
        setTouchable(false);
        // The list is gathered once and copied into the pulse, which recolours the same images on
        // every step.
        const auto images = getTintableChildren();
        auto group = std::make_shared<GroupMotion>();
        group->add(MotionUtil::getColorPulse(
            [images](std::uint32_t color) { setImagesColor(images, color); }, 0xFFFFFF, 0xAAF5FF, 0,
            1, 1, MotionRepeatTypes::INFINITE));
        group->add(MotionUtil::getScaleBounceLoop(inner, -0.1, 1));
        selectedMotion = group;
        addMotion(selectedMotion);
    } else {
        setTouchable(true);
        // The pulse can be cut at any point of its loop, so tint and scale are put back by hand.
        setImagesColor(getTintableChildren(), NO_TINT);
        inner->setScale(1);
    }
}

void SubLevelButton::dispose() {
    stopSelectedMotion();
    DefaultButton::dispose();
}

} // namespace game
