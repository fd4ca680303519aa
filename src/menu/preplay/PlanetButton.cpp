/*
 * Presents one planet in one of several layouts, built from parts that are all created in the
 * constructor. setState() chooses which parts are children, while setSelected() changes the icon's
 * tint and scale and runs a starburst and a bounce. Parts not in the current layout are kept by
 * the members, so they can be updated while off the button and must be disposed explicitly.
 */
#include "menu/preplay/PlanetButton.hpp"

#include "animation/motion/SequenceMotion.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/widgets/IconLabel.hpp"
#include "menu/widgets/SelectedStarburst.hpp"
#include "utils/MotionUtil.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr double SQUARE = 76;
constexpr double LABEL_WIDTH = 80;
constexpr double LABEL_RISE = 25;

} // namespace

std::shared_ptr<PlanetButton> PlanetButton::create(std::shared_ptr<platform::Image> icon,
                                                   bool isDark) {
    return std::make_shared<PlanetButton>(std::move(icon), isDark);
}

// A null image is replaced by an empty one, so the code below and the other methods can use icon
// without checking.
PlanetButton::PlanetButton(std::shared_ptr<platform::Image> image, bool isDark)
    : icon(image ? std::move(image) : std::make_shared<platform::Image>(nullptr)),
      planetContainer(std::make_shared<platform::DisplayObjectContainer>()),
      lockIcon(std::make_shared<platform::Image>(
          getTexture(isDark ? "planetLockedIcon" : "planetLockedIcon2"))),
      distanceLabel(std::make_shared<IconLabel>("distanceObjectiveIcon", 25, LABEL_WIDTH, 16)),
      objectivesLabel(std::make_shared<IconLabel>("starIcon", 25, LABEL_WIDTH, 16)),
      costLabel(std::make_shared<IconLabel>("pawTokenIcon", 30, LABEL_WIDTH, 16)) {
    const double centre = LABEL_WIDTH / 2;
    planetContainer->setPosition(centre, SQUARE / 2);
    // Large planet art is fitted into the square; the image's own scale is the selection's.
    const double side = std::max(icon->width(), icon->height());
    // Art 152 units on its longer side gives the container scale 0.5; art that already fits is not
    // enlarged. Scaling the container leaves the icon's scale free for selection and bounce.
    if (side > SQUARE) {
        planetContainer->setScale(SQUARE / side);
    }
    // The centre pivot keeps the planet in place while its scale changes.
    icon->setPivot(icon->width() / 2, icon->height() / 2);
    icon->setPosition(0, 0);
    planetContainer->addChild(icon);
    lockIcon->setPivot(lockIcon->width() / 2, lockIcon->height() / 2);
    lockIcon->setPosition(centre, SQUARE / 2);
    for (const auto& label : {distanceLabel, objectivesLabel, costLabel}) {
        // A negative y puts the labels above the planet square. They share one place, as a layout
        // shows just one of them.
        label->setPosition(0, -LABEL_RISE);
    }
    // state_ starts at -1, so this first call isn't skipped as a repeat. It has to come before
    // init(), which needs the parts in place.
    setState(STATE_ALL_PASSED);
    icon->setColor(UNSELECTED_TINT);
    // The hit area comes from this first layout and stays.
    init();
}

void PlanetButton::setState(int value) {
    // Mapped before the comparison, so a bought planet that already shows STATE_ALL_PASSED isn't
    // rebuilt, and getState() doesn't return STATE_BOUGHT.
    if (value == STATE_BOUGHT) {
        value = STATE_ALL_PASSED;
    }
    if (value == state_) {
        return;
    }
    state_ = value;
    // Only detaches the parts; the members still own them for the next layout.
    removeChildren();
    showParts();
}

void PlanetButton::showParts() {
    // A locked planet shows its price and the lock, without the planet art.
    if (state_ == STATE_LOCKED) {
        addChild(costLabel);
        addChild(lockIcon);
        return;
    }
    // Entering an open layout resets the icon to the unselected scale, so a caller changing both
    // should set the state before the selection.
    icon->setScale(UNSELECTED_SCALE);
    addChild(planetContainer);
    addChild(state_ == STATE_TARGETS_LEFT ? distanceLabel : objectivesLabel);
}

void PlanetButton::setSelected(bool value) {
    if (value == isSelected_) {
        return;
    }
    isSelected_ = value;
    if (value) {
        icon->setScale(1);
        icon->setColor(0xFFFFFF);
        // The starburst is made on the first selection and reused afterwards, so a planet that is
        // never chosen doesn't create one.
        if (!starburst) {
            starburst = std::make_shared<SelectedStarburst>();
            starburst->setAlpha(0.9);
        }
        // Index 0 puts it behind the icon, and inside the container it shares the scale fitted to
        // the art.
        planetContainer->addChildAt(starburst, 0);
        // Created after the scale is set to 1, so the bounce begins from the selected size.
        selectedMotion = MotionUtil::getScaleBounceLoop(icon, -0.1, 1);
        addMotion(selectedMotion);
    } else {
        // The bounce is stopped before the scale is restored; a running loop would go on changing
        // it.
        if (selectedMotion) {
            removeMotion(selectedMotion);
            selectedMotion.reset();
        }
        icon->setScale(UNSELECTED_SCALE);
        icon->setColor(UNSELECTED_TINT);
        if (starburst) {
            starburst->removeFromParent();
        }
    }
}

// The label exists in every state, so the text may be set while it isn't shown and appears with
// the next layout that uses it. The other two text setters work the same way.
void PlanetButton::setObjectivesText(const std::string& value) {
    objectivesLabel->setText(value);
}

void PlanetButton::setCostText(const std::string& value) {
    costLabel->setText(value);
}

void PlanetButton::setDistanceText(const std::string& value) {
    distanceLabel->setText(value);
}

void PlanetButton::dispose() {
    // Makes a second call harmless, since the parts must not be taken through disposal again.
    if (isDisposed()) {
        return;
    }
    // The endless bounce is removed from the engine first, so it doesn't go on driving a disposed
    // icon.
    if (selectedMotion) {
        removeMotion(selectedMotion);
        selectedMotion.reset();
    }
    // Parts off the button are disposed too.
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             planetContainer, lockIcon, distanceLabel, objectivesLabel, costLabel, starburst}) {
        // starburst is null if the planet was never selected.
        if (part) {
            part->dispose();
        }
    }
    DefaultButton::dispose();
}

} // namespace game
