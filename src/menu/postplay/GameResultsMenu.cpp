/*
 * Presents the result of a finished play: distance, things collected, the wallet, and buttons for
 * retry and shop above a planet panel. build() creates and places the parts, init() fills them
 * from Application::sessionResults, and animateIn() and animateOut() move them on and off. While
 * the menu is on display the frame clock calls advanceTime(), which counts the wallet figures up
 * from their values before the play to the current totals. Coin and token events cut that count
 * short and set the figure directly. Leaving is up to the callbacks for retry and shop, and
 * dispose() undoes the subscriptions.
 */
#include "menu/postplay/GameResultsMenu.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "PanelBackgroundImage.hpp"
#include "animation/easing/Bounce.hpp"
#include "animation/easing/Elastic.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/RotationMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "constants/FontNames.hpp"
#include "constants/WorldConstants.hpp"
#include "display/HitAreaFit.hpp"
#include "effects/StarExplosion.hpp"
#include "engine/constants/SoundNames.hpp"
#include "events/ApplicationEvent.hpp"
#include "global/Broadcaster.hpp"
#include "global/FrameClock.hpp"
#include "global/GlobalServices.hpp"
#include "global/TextureLookup.hpp"
#include "menu/postplay/ScreenBrightness.hpp"
#include "messages/InstructionsVisitShopMessage.hpp"
#include "messages/ShowInstructionsMessage.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/KeySubscription.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "scenes/MainScene.hpp"
#include "utils/MotionUtil.hpp"

#include <algorithm>

namespace game {

namespace {

using Text = std::shared_ptr<platform::TextField>;

// The field is made 1.3 times as high as its font to leave room around the line: size 20 gives a
// height of 26.
Text text(double width, double size, const char* font, platform::HAlign align,
          const std::string& value = "") {
    auto field = std::make_shared<platform::TextField>(width, size * 1.3, value, font, size);
    field->setHAlign(align);
    return field;
}

// Scales the picture evenly to the wanted width, so a 44 wide texture asked for at 22 gets scale
// 0.5. One without a width keeps its scale, which avoids a division by zero.
std::shared_ptr<platform::Image> icon(const std::string& texture, double width) {
    auto image = std::make_shared<platform::Image>(getTexture(texture));
    if (image->width() > 0) {
        image->setScale(width / image->width());
    }
    return image;
}

// A figure right-aligned against its icon.
Text figureRow(platform::DisplayObjectContainer& block, const std::string& texture, double x,
               double y, double figureWidth) {
    auto figure = text(figureWidth, 18, FontNames::DARORIZU_EFFECTS, platform::HAlign::Right);
    figure->setPosition(x, y);
    block.addChild(figure);
    auto image = icon(texture, 22);
    // The icon starts 4 units past the figure's right edge. In the coin row, x 0 and width 60 put
    // it at 64, and its 22 units end at 86, just short of the next row's start at 90.
    image->setPosition(x + figureWidth + 4, y);
    block.addChild(image);
    return figure;
}

void setEase(const MotionPtr& motion, double a, double p) {
    if (auto* eased = dynamic_cast<IEaseEquationMotion*>(motion.get())) {
        eased->setEaseParams(a, p);
    }
}

} // namespace

std::shared_ptr<GameResultsMenu> GameResultsMenu::create(MenuHooksPtr hooks) {
    auto menu = std::make_shared<GameResultsMenu>(Token{}, std::move(hooks));
    // build() asks for a shared pointer to the menu, so it has to wait until make_shared has
    // finished.
    menu->build();
    return menu;
}

GameResultsMenu::GameResultsMenu(Token, MenuHooksPtr hooks) : menuHooks(std::move(hooks)) {
    requireMenuHooks("GameResultsMenu", menuHooks);
}

GameResultsMenu::~GameResultsMenu() = default;

void GameResultsMenu::build() {
    const std::weak_ptr<GameResultsMenu> weak = sharedAs<GameResultsMenu>();

    infoPanel_ = std::make_shared<platform::DisplayObjectContainer>();
    infoBackground = std::make_shared<PanelBackgroundImage>();
    infoBackground->setWidth(INFO_WIDTH);
    infoBackground->setHeight(INFO_HEIGHT);
    infoBackground->setTouchable(false);
    infoPanel_->addChild(infoBackground);

    distanceInfo = std::make_shared<platform::DisplayObjectContainer>();
    distanceInfo->addChild(
        text(200, 16, FontNames::DARORIZU, platform::HAlign::Left, "You Travelled"));
    distanceText = text(260, 44, FontNames::DARORIZU_EFFECTS, platform::HAlign::Left);
    distanceText->setY(20);
    distanceInfo->addChild(distanceText);
    bestText = text(260, 16, FontNames::DARORIZU_EFFECTS, platform::HAlign::Left);
    bestText->setY(78);
    distanceInfo->addChild(bestText);
    auto bonus = std::make_shared<platform::DisplayObjectContainer>();
    bonus->addChild(icon("coinIcon", 30));
    coinBonusText = text(100, 20, FontNames::DARORIZU_EFFECTS, platform::HAlign::Left);
    coinBonusText->setX(34);
    bonus->addChild(coinBonusText);
    bonus->setPosition(270, 30);
    distanceInfo->addChild(bonus);
    bestBadge = std::make_shared<platform::DisplayObjectContainer>();
    auto badgeImage = std::make_shared<platform::Image>(getTexture("newBestMessage"));
    // Pivoted at its middle, the picture shrinks and turns in place, and the container's origin
    // marks its centre. animateBestBadge() relies on both.
    badgeImage->setPivot(badgeImage->width() / 2, badgeImage->height() / 2);
    bestBadge->addChild(badgeImage);
    bestBadge->setRotation(3 * WorldConstants::DEGREE_RADIANS);
    bestBadge->setPosition(330, 80);
    bestBadge->setVisible(false);
    distanceInfo->addChild(bestBadge);
    distanceInfo->setPosition(25, 15);
    infoPanel_->addChild(distanceInfo);

    detailsInfo = std::make_shared<platform::DisplayObjectContainer>();
    detailsInfo->addChild(text(100, 14, FontNames::DARORIZU, platform::HAlign::Left, "Collected:"));
    coinsTxt = figureRow(*detailsInfo, "coinIcon", 0, 22, 60);
    pawsTxt = figureRow(*detailsInfo, "pawTokenIcon", 90, 22, 40);
    fuelTxt = figureRow(*detailsInfo, "rocketTokenIcon", 160, 22, 40);
    auto divider = std::make_shared<platform::Image>(getTexture("panelDividerLine"));
    divider->setPosition(235, 0);
    detailsInfo->addChild(divider);
    detailsInfo->addChild([] {
        auto caption = text(60, 14, FontNames::DARORIZU, platform::HAlign::Left, "Slid:");
        caption->setPosition(245, 5);
        return caption;
    }());
    slideTxt = text(80, 16, FontNames::DARORIZU_EFFECTS, platform::HAlign::Right);
    slideTxt->setPosition(300, 5);
    detailsInfo->addChild(slideTxt);
    detailsInfo->addChild([] {
        // Wide enough for the caption on one line; the figure beside it is right-aligned.
        auto caption = text(75, 14, FontNames::DARORIZU, platform::HAlign::Left, "Boosted:");
        caption->setPosition(245, 30);
        return caption;
    }());
    boostTxt = text(80, 16, FontNames::DARORIZU_EFFECTS, platform::HAlign::Right);
    boostTxt->setPosition(300, 30);
    detailsInfo->addChild(boostTxt);
    detailsInfo->setPosition(25, 140);
    infoPanel_->addChild(detailsInfo);

    inventoryInfo = std::make_shared<platform::DisplayObjectContainer>();
    inventoryInfo->addChild(
        text(150, 16, FontNames::DARORIZU, platform::HAlign::Left, "Inventory"));
    walletCoinsTxt = figureRow(*inventoryInfo, "coinIcon", 0, 30, 110);
    walletPawsTxt = figureRow(*inventoryInfo, "pawTokenIcon", 0, 65, 110);
    walletStarsTxt = figureRow(*inventoryInfo, "starIcon", 0, 100, 110);
    inventoryInfo->setPosition(440, 15);
    infoPanel_->addChild(inventoryInfo);
    addChild(infoPanel_);

    shopButton = std::make_shared<ShopButton>();
    retryButton = std::make_shared<ImageButton>(getTexture("playButton"));
    addChild(shopButton);
    addChild(retryButton);

    levelSelect = GameResultLevelSelectMenu::create(menuHooks);
    addChild(levelSelect);
    // Measures the buttons and places the planet panel, so it has to follow the creation of all
    // three.
    layout();

    if (MainScene* holder = MainScene::instance();
        holder && InstructionsVisitShopMessage::isDue()) {
        // The hint is put on the scene holder and not in this menu. The menu keeps a weak
        // reference so that dispose() can take it off if it is still open.
        visitShopHint_ = showInstructionsMessage<InstructionsVisitShopMessage>(
            std::static_pointer_cast<platform::DisplayObjectContainer>(holder->shared_from_this()));
    }

    if (const auto stage = getNativeStage()) {
        keyListener_ = platform::subscribeToKey(
            *stage, platform::KeyboardEvent::KEY_DOWN, [this](int keyCode) {
                if (keyCode != platform::KeyCodes::SPACE || isDisposed()) {
                    return;
                }
                const auto self = shared_from_this();
                // Listening ends before the retry runs, so pressing space again cannot start a
                // second one.
                stopListeningToKeys();
                onRetry();
            });
    }
    coinsListener_ =
        broadcaster().subscribe(ApplicationEvent::COINS_CHANGED, [weak](const ApplicationEvent&) {
            if (const auto menu = weak.lock()) {
                menu->onCoinsChanged();
            }
        });
    pawsListener_ = broadcaster().subscribe(ApplicationEvent::PAW_TOKENS_CHANGED,
                                            [weak](const ApplicationEvent&) {
                                                if (const auto menu = weak.lock()) {
                                                    menu->onPawsChanged();
                                                }
                                            });
    // Being on display is what puts the menu on the frame clock, and being taken off removes it.
    // Comparing the target leaves out events that come from a child.
    addedListener_ = subscribe(platform::Event::ADDED, [this](platform::Event& event) {
        if (event.target() == this) {
            addAnimatable(sharedAs<platform::Animatable>());
        }
    });
    removedListener_ = subscribe(platform::Event::REMOVED, [this](platform::Event& event) {
        if (event.target() == this) {
            removeAnimateable(this);
        }
    });
}

// Works in the menu's own units, from the info panel downwards: the button row 5 units below it,
// then the planet panel 5 units below the taller button. Pivot and scale come last because they
// need the total height.
void GameResultsMenu::layout() {
    const double buttonsTop = INFO_HEIGHT + 5;
    const double retryWidth = retryButton->width();
    const double retryHeight = retryButton->height();
    // The retry button is placed by its centre, so half its size is added to reach the top line
    // and taken off to end flush with the panel's right edge. The shop button is placed by its top
    // left corner.
    retryButton->setPosition(INFO_WIDTH - retryWidth / 2, buttonsTop + retryHeight / 2);
    shopButton->setPosition(INFO_WIDTH - retryWidth - 5 - shopButton->width(),
                            buttonsTop + (retryHeight - shopButton->height()) / 2);
    // The two buttons stand 5 units apart: the shop's tap area ends at its art and the
    // retry's begins at its own, which leaves the gap for the retry button's pulse.
    const double retryLeft = INFO_WIDTH - retryWidth;
    constexpr double FAR = 1e6;
    // The third figure is a width counted from -FAR, so FAR is added back to get the right edge.
    // With retryLeft at 500 the area ends at -FAR + 495 + FAR = 495, and the retry's area begins
    // at 500.
    clipHitArea(*shopButton, {-FAR, -FAR, retryLeft - 5 + FAR, 2 * FAR});
    clipHitArea(*retryButton, {retryLeft, -FAR, FAR, 2 * FAR});
    const double buttonsHeight = std::max(retryHeight, shopButton->height());
    levelSelect->setPosition(0, buttonsTop + buttonsHeight + 5);
    const double totalHeight = levelSelect->y() + GameResultLevelSelectMenu::PANEL_HEIGHT;
    // The pivot is the middle of the whole block, so a position given to the menu is that of its
    // centre.
    setPivot(INFO_WIDTH / 2, totalHeight / 2);
    const platform::Rectangle& bounds = getScreenBounds();
    // Shrinks to fit with 20 units to spare in either direction, but does not enlarge. A screen
    // 620 high and a block 750 high give 600 / 750 = 0.8, unless the width asks for less.
    setScale(std::min({1.0, (bounds.width - 20) / INFO_WIDTH, (bounds.height - 20) / totalHeight}));
}

void GameResultsMenu::init() {
    const auto result = Application::sessionResults;
    // With no result to show, the texts stay empty, the tap handlers are not set and filled_ stays
    // false, which keeps advanceTime() idle.
    if (!result || isDisposed()) {
        return;
    }
    distanceText->setText(std::to_string(result->distance) + "m");
    if (result->isBestScore) {
        bestText->setText("New Personal Best!");
    } else {
        bestText->setText("Best: " +
                          std::to_string(Application::getBestDistance(
                              static_cast<int>(result->currentLevel),
                              static_cast<int>(result->currentSubLevel))) +
                          "m");
    }
    coinBonusText->setText("+" + std::to_string(result->distanceCoins));
    coinsTxt->setText(std::to_string(result->totalCoins));
    pawsTxt->setText(std::to_string(result->totalPaws));
    fuelTxt->setText(std::to_string(result->collectedFuel));
    slideTxt->setText(std::to_string(result->slideDist) + "m");
    boostTxt->setText(std::to_string(result->boostDist) + "m");
    // The wallet starts at the totals from before the play, and advanceTime() then runs it up to
    // the present ones. A previous total of 100 and a wallet of 130 show as 100 first.
    coinsShown_ = result->previousTotalCoins;
    pawsShown_ = result->previousTotalPaws;
    walletCoinsTxt->setText(std::to_string(coinsShown_));
    walletPawsTxt->setText(std::to_string(pawsShown_));
    // The stars are written at their final value; they take no part in the count-up.
    walletStarsTxt->setText(std::to_string(result->objectivesTotal));
    if (result->isBestScore) {
        animateBestBadge();
    }
    GameAudio::playSfxByName(SoundNames::sfx_moneyDisplay, 1);
    const std::weak_ptr<GameResultsMenu> weak = sharedAs<GameResultsMenu>();
    retryButton->setOnTapped([weak] {
        if (const auto menu = weak.lock()) {
            menu->onRetry();
        }
    });
    shopButton->setOnTapped([weak] {
        if (const auto menu = weak.lock()) {
            menu->onShop();
        }
    });
    // Set last, so that advanceTime() does not count before the starting figures are in place.
    filled_ = true;
}

// Drops the picture onto the panel: from double size and 15 degrees to normal size and 0. These
// are relative to the container, which has a tilt of 3 degrees of its own, so the picture comes to
// rest at 3.
void GameResultsMenu::animateBestBadge() {
    bestBadge->setVisible(true);
    const auto image = bestBadge->getChildAt(0);
    image->setScale(2);
    image->setRotation(15 * WorldConstants::DEGREE_RADIANS);
    auto group = std::make_shared<GroupMotion>();
    group->setObject(bestBadge);
    group->add(MotionUtil::getScale(image, 1, 0.4, &Bounce::easeOut));
    auto turn = std::make_shared<RotationMotion>();
    turn->setDisplayObject(image);
    turn->setParameters(0);
    turn->setDuration(0.12);
    turn->setEaseEquation(Quadratic::easeOut);
    group->add(turn);
    group->setDuration(0.4);
    group->setEndDelay(0.6);
    const std::weak_ptr<platform::DisplayObjectContainer> badge = bestBadge;
    group->setOnComplete([badge] {
        // The badge may be gone with the screen by the time the motion ends, and the stars then
        // have nowhere to go.
        const auto target = badge.lock();
        if (!target || target->isDisposed()) {
            return;
        }
        // At the badge's centre, where its picture is pivoted.
        target->addChild(
            std::make_shared<StarExplosion>(GlobalServices::frameClock, 1, 1.8, 1, 0.5, 30));
    });
    addMotion(group);
}

// One step per call, whatever time has passed, so the speed of the count follows the frame rate.
void GameResultsMenu::advanceTime(double) {
    if (!filled_ || isDisposed()) {
        return;
    }
    bool moved = false;
    const auto step = [&moved](int& shown, int wallet, platform::TextField& field) {
        // Counts upwards only. A balance that has dropped below the shown figure is left to
        // onCoinsChanged() or onPawsChanged().
        if (shown >= wallet) {
            return;
        }
        const int gap = wallet - shown;
        // Takes a fixed share of the remaining gap, rounded up, so the count slows towards the end
        // yet still moves by at least 1. If COUNT_UP_STEPS were 10, a gap of 25 would give (25 +
        // 9) / 10 = 3 and a gap of 1 would give 1.
        shown += (gap + COUNT_UP_STEPS - 1) / COUNT_UP_STEPS;
        moved = true;
        if (shown >= wallet) {
            shown = wallet;
            GameAudio::playSfxByName(SoundNames::sfx_moneyDisplay, 1);
        }
        field.setText(std::to_string(shown));
    };
    step(coinsShown_, Application::total_coins, *walletCoinsTxt);
    step(pawsShown_, Application::total_paws, *walletPawsTxt);
    // One coin sound for the call, even when both figures have moved.
    if (moved) {
        GameAudio::playSfxByName(SoundNames::sfx_coin, 0.6);
    }
}

// Shows the new balance at once and so ends a running count. The result's previous total is moved
// along too; otherwise another init() with the same result would start from the old amount and
// count again.
void GameResultsMenu::onCoinsChanged() {
    coinsShown_ = Application::total_coins;
    walletCoinsTxt->setText(std::to_string(coinsShown_));
    if (Application::sessionResults) {
        Application::sessionResults->previousTotalCoins = coinsShown_;
    }
}

void GameResultsMenu::onPawsChanged() {
    pawsShown_ = Application::total_paws;
    walletPawsTxt->setText(std::to_string(pawsShown_));
    if (Application::sessionResults) {
        Application::sessionResults->previousTotalPaws = pawsShown_;
    }
}

void GameResultsMenu::onRetry() {
    if (retryCallback_) {
        // Runs a copy, because the callback may dispose this menu, and dispose() clears
        // retryCallback_ while the function would still be running.
        const auto retry = retryCallback_;
        retry();
    }
}

void GameResultsMenu::onShop() {
    // Set and saved before the callback, so it is recorded even when no shop callback is there.
    Application::tut4 = true;
    Application::saveAll();
    if (shopCallback_) {
        // Copied for the same reason as in onRetry().
        const auto shop = shopCallback_;
        shop();
    }
}

namespace {

// The block flashes between full and normal brightness for 0.1 s under a filter of its
// own, taken off at the end.
MotionPtr flickerIn(const std::shared_ptr<platform::DisplayObject>& block, double delay) {
    auto filter = std::make_shared<platform::ColorMatrixFilter>();
    auto flicker = MotionUtil::getBrightnessFlicker(filter, 0.2);
    flicker->setStartDelay(delay);
    std::weak_ptr<platform::DisplayObject> weakBlock = block;
    // The filter goes on when the delay is over and not when the motion is built, so the block is
    // drawn without it until then.
    flicker->setOnStart([weakBlock, filter] {
        if (auto shown = weakBlock.lock())
            shown->setFilter(filter);
    });
    flicker->setOnComplete([weakBlock] {
        if (auto shown = weakBlock.lock())
            shown->setFilter(nullptr);
    });
    return flicker;
}

} // namespace

// Each sliding part is moved off its place right away and given a motion back to it. The place is
// read just before the shift, so calling this again in mid-entrance would take a shifted position
// for the final one.
void GameResultsMenu::animateIn(Completion onComplete) {
    retryButton->startPulse();
    const auto self = sharedAs<GameResultsMenu>();
    auto group = std::make_shared<GroupMotion>();
    // Keyed by the menu, which is how animateOut() finds the entrance and stops it.
    group->setObject(self);
    group->add(ScreenBrightness::fade(self, 1, 0, 0.4, 0.2, Quadratic::easeOut, true));

    const double infoY = infoPanel_->y();
    infoPanel_->setY(infoY + 50);
    group->add(MotionUtil::getSlideY(infoPanel_, infoY, 0.3));
    const double levelY = levelSelect->y();
    levelSelect->setY(levelY - 50);
    group->add(MotionUtil::getSlideY(levelSelect, levelY, 0.3));

    const double distanceX = distanceInfo->x();
    distanceInfo->setX(distanceX - 50);
    auto slide = MotionUtil::getSlideX(distanceInfo, distanceX, 0.8);
    slide->setStartDelay(0.2);
    group->add(slide);

    const double detailsY = detailsInfo->y();
    detailsInfo->setY(detailsY - 50);
    detailsInfo->setAlpha(0);
    auto details = MotionUtil::getSlideYFadeIn(detailsInfo, detailsY, 0.2);
    details->setStartDelay(0.7);
    group->add(details);
    // Starts at 0.9, just as the slide above ends: 0.7 delay plus 0.2 running time.
    group->add(flickerIn(detailsInfo, 0.9));

    inventoryInfo->setAlpha(0);
    auto wallet = MotionUtil::getFadeTo(inventoryInfo, 1, 0.2);
    wallet->setStartDelay(1.0);
    group->add(wallet);

    // Lifts a button by 30 units and lets it spring back to its place after the delay. The shop
    // goes first, the retry 0.1 s later.
    const auto drop = [&group](const std::shared_ptr<platform::DisplayObject>& button,
                               double delay) {
        const double home = button->y();
        button->setY(home - 30);
        auto motion = MotionUtil::getSlideY(button, home, 0.5, &Elastic::easeOut);
        setEase(motion, 0, 200);
        motion->setStartDelay(delay);
        motion->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(button));
        group->add(motion);
    };
    drop(shopButton, 1.2);
    drop(retryButton, 1.3);
    // The planet panel's entrance runs inside this group, so the group's completion covers both.
    group->add(levelSelect->animateIn());
    if (onComplete) {
        group->setOnComplete([done = std::move(onComplete)] { done(); });
    }
    addMotion(group);
}

// Plays the exit but leaves the menu on its parent; taking it off is the task of whoever passes
// onComplete.
void GameResultsMenu::animateOut(Completion onComplete) {
    // Taps must not start a retry or open the shop while the panels are leaving.
    setTouchable(false);
    retryButton->stopPulse();
    // The entrance has to stop first, or its slides would pull the same panels the other way. The
    // exit then starts from wherever they stand.
    removeMotionObject(this);
    for (int i = 0; i < numChildren(); ++i) {
        const auto child = getChildAt(i);
        // Just the two panels slide out; the buttons and other direct children vanish at once.
        if (child != infoPanel_ && child != levelSelect) {
            child->setVisible(false);
        }
    }
    const auto self = sharedAs<GameResultsMenu>();
    auto group = std::make_shared<GroupMotion>();
    // A key of its own keeps the exit apart from the motions that are removed under the menu
    // itself.
    group->setObject(exitKey_);
    group->add(ScreenBrightness::fade(self, 0, 1, 0.2, 0, Quadratic::easeIn, false));
    group->add(MotionUtil::getSlideY(infoPanel_, infoPanel_->y() + 50, 0.3, &Quadratic::easeIn));
    group->add(MotionUtil::getSlideY(levelSelect, levelSelect->y() - 50, 0.3, &Quadratic::easeIn));
    group->setOnComplete([done = std::move(onComplete)] {
        if (done) {
            done();
        }
    });
    addMotion(group);
}

void GameResultsMenu::removeFromParent(bool dispose) {
    DisplayObjectContainer::removeFromParent(dispose);
}

void GameResultsMenu::stopListeningToKeys() {
    keyListener_.reset();
}

void GameResultsMenu::dispose() {
    // Makes a second call harmless, since the teardown below is meant to run once.
    if (isDisposed()) {
        return;
    }
    stopListeningToKeys();
    removeAnimateable(this);
    coinsListener_.reset();
    pawsListener_.reset();
    addedListener_.reset();
    removedListener_.reset();
    // Releases whatever the callbacks hold on to, and turns a late onRetry() into a no-op.
    retryCallback_ = nullptr;
    shopCallback_ = nullptr;
    retryButton->stopPulse();
    // A hint still open (space retried under it) goes with the screen: the retry has
    // cleared the navigation stack, so nothing would be left to close it.
    if (const auto hint = visitShopHint_.lock(); hint && !hint->isDisposed() && hint->parent()) {
        hint->removeFromParent(true);
    }
    // Comes last, because the steps above still use the retry button and the other members.
    DisplayObjectContainer::dispose();
}

} // namespace game
