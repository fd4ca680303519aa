/*
 * Puts together the sub-level selection for the chosen planet: title, row of sub-levels, distance
 * label, sub-quest list and Launch. A choice in the row reaches onSubLevelSelected without a
 * value; the list, the title and the distance label each read Application::currentSubLevel again.
 * Of the two distance labels only the one that fits the sub-level is on the display, as recorded
 * in showsTargetLabel_. build has to lay the screen out before it fills the list, and animateIn
 * starts from the places that layout has set.
 */
#include "menu/preplay/PrepareGameSubLevelSelectMenu.hpp"

#include "Application.hpp"
#include "animation/easing/Back.hpp"
#include "animation/easing/Bounce.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "constants/FontNames.hpp"
#include "display/HitAreaFit.hpp"
#include "display/ImageButton.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/MenuHooks.hpp"
#include "menu/preplay/BestDistanceLabel.hpp"
#include "menu/preplay/DistanceTargetLabel.hpp"
#include "menu/preplay/EntranceMotion.hpp"
#include "menu/preplay/PlanetOptionIcon.hpp"
#include "menu/preplay/PrepareGameObjectivesMenu.hpp"
#include "menu/preplay/SubLevelButton.hpp"
#include "menu/preplay/SubLevelMenu.hpp"
#include "scenes/MainScene.hpp"
#include "utils/MotionUtil.hpp"
#include "utils/Tracker.hpp"

#include <algorithm>

namespace game {

namespace {

// These tops are in the header's unscaled coordinates. layout multiplies them by the header's
// scale for the list and the Launch button, which lie outside the header.
constexpr double ROW_TOP = 95;
constexpr double DISTANCE_TOP = 185;
constexpr double LIST_TOP = 225;
// The list's header and two of its rows.
constexpr double LIST_MIN_HEIGHT = 32 + 2 * 40;
constexpr double ROW_LAUNCH_GAP = 10;

} // namespace

std::shared_ptr<PrepareGameSubLevelSelectMenu>
PrepareGameSubLevelSelectMenu::create(MenuHooksPtr hooks) {
    auto menu = std::make_shared<PrepareGameSubLevelSelectMenu>(Token{}, std::move(hooks));
    menu->build();
    return menu;
}

PrepareGameSubLevelSelectMenu::PrepareGameSubLevelSelectMenu(Token, MenuHooksPtr hooks)
    : menuHooks(std::move(hooks)) {
    requireMenuHooks("PrepareGameSubLevelSelectMenu", menuHooks);
}

void PrepareGameSubLevelSelectMenu::build() {
    const std::weak_ptr<PrepareGameSubLevelSelectMenu> weak =
        std::static_pointer_cast<PrepareGameSubLevelSelectMenu>(shared_from_this());
    // The row brings a stored 0 up to sub-level 1 before anything reads it.
    subLevelMenu = SubLevelMenu::create(menuHooks);
    subLevelMenu->setOnSelect([weak] {
        if (const auto menu = weak.lock()) {
            menu->onSubLevelSelected();
        }
    });
    titleLabel = std::make_shared<platform::Image>(getTexture("selectLevelLabel"));
    titleText = std::make_shared<platform::TextField>(10, 34, "", FontNames::DARORIZU_EFFECTS, 26,
                                                      0xFFFFFF);
    titleText->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    planetIcon = std::make_shared<PlanetOptionIcon>(static_cast<int>(Application::selectedLevel));
    distanceTargetLabel = std::make_shared<DistanceTargetLabel>();
    bestDistanceLabel = std::make_shared<BestDistanceLabel>();
    objectivesMenu = std::make_shared<PrepareGameObjectivesMenu>();
    launchButton = std::make_shared<ImageButton>(getTexture("nextButton"));
    launchButton->setOnTapped([weak] {
        if (const auto menu = weak.lock(); menu && menu->launchCallback_) {
            // Works on a copy because the callback has the frame remove this menu, and dispose
            // clears launchCallback_.
            const auto launch = menu->launchCallback_;
            launch();
        }
    });

    // Groups the parts that shrink together on a low screen, while the list and the Launch button
    // keep their size.
    header = std::make_shared<platform::DisplayObjectContainer>();
    header->addChild(titleLabel);
    // The title over the icon: the tips of the icon's rays reach under its first letters.
    header->addChild(planetIcon);
    header->addChild(titleText);
    header->addChild(subLevelMenu);
    addChild(header);
    addChild(objectivesMenu);
    addChild(launchButton);
    // Gives the list its scroll area, which the invalidate at the end of this method needs for the
    // width of its rows.
    layout();
    updateTitle();
    updateDistanceLabel();
    objectivesMenu->invalidate();
}

void PrepareGameSubLevelSelectMenu::layout() {
    const platform::Rectangle& bounds = getScreenBounds();
    const double width = bounds.width;
    const double height = bounds.height - 75;
    // Shrinks the header until the list has its minimum height of 112. A height of 425 gives 1; a
    // height of 250 gives 138 / 225, about 0.61, so the list starts at 138 and has exactly 112
    // left.
    const double fit = std::clamp((height - LIST_MIN_HEIGHT) / LIST_TOP, 0.1, 1.0);
    header->setScale(fit);
    // Keeps the shrunk header centred: with a width of 800 and a fit of 0.5 it starts at 200 and
    // covers 400.
    header->setX(width * (1 - fit) / 2);

    titleLabel->setPivot(titleLabel->width() / 2, 0);
    titleLabel->setPosition(width / 2, 0);
    launchButton->setPosition(width - 20 - launchButton->width() / 2, (ROW_TOP + 35) * fit);

    const double blockLeft = (width - BLOCK_WIDTH) / 2;
    planetIcon->setPosition(blockLeft + PlanetOptionIcon::SIZE / 2,
                            ROW_TOP + PlanetOptionIcon::SIZE / 2 - 30);
    const double rowLeft = blockLeft + PlanetOptionIcon::SIZE + 20;
    titleText->setPosition(rowLeft, ROW_TOP - 40);
    // Measured in the row's own coordinates, so a scale it already has does not count. An empty
    // row is skipped, as its width is the divisor below.
    const double rowWidth = subLevelMenu->getBounds(subLevelMenu.get()).width;
    if (rowWidth > 0) {
        // The row starts inside the centred block, and its tap areas end before the
        // Launch button's.
        const double launchLeft = hitAreaIn(*launchButton, this).x;
        // Turns the Launch button's left edge into header coordinates by taking off the header's x
        // and dividing by its scale. With an edge at 700, a header at 0, a fit of 1 and rowLeft at
        // 300, 390 less the tap padding remains.
        const double room = (launchLeft - ROW_LAUNCH_GAP - header->x()) / fit - rowLeft -
                            SubLevelButton::TAP_PADDING;
        subLevelMenu->setScale(std::clamp(room / rowWidth, 0.1, 1.0));
    }
    subLevelMenu->setPosition(rowLeft, ROW_TOP);
    // Only y is set here; x depends on the width of the label's text and is set in
    // updateDistanceLabel.
    distanceTargetLabel->setY(DISTANCE_TOP);
    bestDistanceLabel->setY(DISTANCE_TOP);
    objectivesMenu->setPosition(0, LIST_TOP * fit);
    // The floor of 0 keeps the list's height from going negative on a very low screen.
    objectivesMenu->setScrollArea(width, std::max(0.0, height - LIST_TOP * fit));
}

void PrepareGameSubLevelSelectMenu::updateTitle() {
    titleText->setText(Application::getLevelName(static_cast<int>(Application::selectedLevel),
                                                 static_cast<int>(Application::currentSubLevel)));
}

void PrepareGameSubLevelSelectMenu::updateDistanceLabel() {
    const bool targetsLeft =
        Application::getHasTargetDistances(static_cast<int>(Application::selectedLevel),
                                           static_cast<int>(Application::currentSubLevel));
    // Has to be set before shownDistanceLabel is called, which chooses by it.
    showsTargetLabel_ = targetsLeft;
    const auto shown = shownDistanceLabel();
    const std::shared_ptr<DistanceLabel> other =
        targetsLeft ? std::shared_ptr<DistanceLabel>(bestDistanceLabel) : distanceTargetLabel;
    other->removeFromParent();
    // The label stays where it is when the new sub-level needs the same kind, and is added only
    // after a change of kind or the first time.
    if (shown->parent() != header.get()) {
        header->addChild(shown);
    }
    // Brings the label up to date before its width is used to centre it.
    shown->invalidate();
    shown->setX((getScreenBounds().width - shown->width()) / 2);
}

std::shared_ptr<DistanceLabel> PrepareGameSubLevelSelectMenu::shownDistanceLabel() const {
    if (showsTargetLabel_) {
        return distanceTargetLabel;
    }
    return bestDistanceLabel;
}

void PrepareGameSubLevelSelectMenu::onSubLevelSelected() {
    // The row's handler can still lock its weak pointer to a menu that is disposed of but held
    // elsewhere.
    if (isDisposed()) {
        return;
    }
    objectivesMenu->invalidate();
    updateTitle();
    updateDistanceLabel();
}

// Brings the parts in one after another from top to bottom: the values run from 0.2 for the title
// text over 0.3 for the icon and 0.5 for the row and the distance label to 1.5 for the list.
void PrepareGameSubLevelSelectMenu::animateIn() {
    launchButton->startPulse();

    titleLabel->setAlpha(0);
    addMotion(MotionUtil::getFadeTo(titleLabel, 1, 0.3));

    EntranceMotion::startHidden(EntranceMotion::slideInFromLeft(titleText, 0.3, false), titleText,
                                0.2);

    planetIcon->setScale(0.3);
    EntranceMotion::startHidden(MotionUtil::getScaleBounceIn(planetIcon, 0.4), planetIcon, 0.3);

    auto row = subLevelMenu->animateIn();
    row->setStartDelay(0.5);
    addMotion(row);

    // Only the label on the display is animated. updateDistanceLabel has chosen and centred it by
    // now, as build calls it.
    const auto label = shownDistanceLabel();
    EntranceMotion::startHidden(EntranceMotion::slideInFromLeft(label, 1, true, &Back::easeOut),
                                label, 0.5);

    // The resting place set by layout is read before the list is moved down by 50, so the slide
    // ends where layout put it.
    const double listHome = objectivesMenu->y();
    objectivesMenu->setY(listHome + 50);
    EntranceMotion::startHidden(MotionUtil::getSlideY(objectivesMenu, listHome, 0.5),
                                objectivesMenu, 1.5);

    checkRateUs();
}

// Asks for a rating only when the wait has run down to 0 and the player has not rated yet.
void PrepareGameSubLevelSelectMenu::checkRateUs() {
    if (Application::rateWaitGameplays != 0 || Application::hasRated) {
        return;
    }
    // Starts the wait again before the prompt is made, so a later visit does not ask again at
    // once. The save at the end keeps this even when no prompt could be made.
    Application::rateWaitGameplays = RATE_WAIT_GAMEPLAYS;
    Tracker::sendEvent("rate_app", "show");
    if (const MenuOverlay prompt = menuHooks->createRateUsPrompt()) {
        prompt.playIn();
        if (auto* holder = MainScene::instance()) {
            holder->addChild(prompt.view);
        }
    }
    Application::saveAll();
}

void PrepareGameSubLevelSelectMenu::dispose() {
    launchCallback_ = nullptr;
    // The label not shown is off the display; it goes with the screen too.
    distanceTargetLabel->dispose();
    bestDistanceLabel->dispose();
    DisplayObjectContainer::dispose();
}

} // namespace game
