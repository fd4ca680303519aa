/*
 * Shows one award slot: a planet's icon beside a masked window onto two description labels, the
 * current challenge and the one after it. The caller fills both labels and the coin reward, then
 * plays the award, which slides the follower into the window. Afterwards reset() puts the holder
 * back, so the current label has to carry the follower's data by then. A slot with nothing left is
 * dimmed, at once by hideContents() or gradually by animateOutContents().
 */
#include "menu/postplay/ObjectiveLabel.hpp"

#include "SubPanelImage.hpp"
#include "animation/easing/Back.hpp"
#include "animation/easing/Bounce.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/AlphaMotion.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "callbacks/MotionRemoveFromDisplayDelegate.hpp"
#include "constants/FontNames.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/Quad.hpp"
#include "utils/MotionUtil.hpp"
#include "utils/TextFit.hpp"

namespace game {

namespace {

constexpr double ICON_X = 40;
constexpr double ICON_Y = 30;
constexpr double INFO_X = 80;
constexpr double INFO_Y = 0;
constexpr double INFO_WIDTH = 302;
constexpr double INFO_HEIGHT = ObjectiveDescriptionLabel::DESCRIPTION_HEIGHT;
// The frame holds the icon and the description window; the new mark hangs beside it.
constexpr double FRAME_WIDTH = INFO_X + INFO_WIDTH + 8;
// With the values above the frame is 80 + 302 + 8 = 390 wide and 61 + 4 = 65 high.
constexpr double FRAME_HEIGHT = INFO_HEIGHT + 4;
constexpr double NEW_MARK_GAP = 4;

std::shared_ptr<platform::Image> centredImage(const std::string& texture) {
    auto image = std::make_shared<platform::Image>(getTexture(texture));
    image->setPivot(image->width() / 2, image->height() / 2);
    return image;
}

} // namespace

ObjectiveLabel::ObjectiveLabel(int planet) {
    background = std::make_shared<SubPanelImage>();
    background->setScale(0.67);
    // The generated sub-panel is square: it is stretched to the slot.
    if (background->width() > 0) {
        background->setWidth(FRAME_WIDTH);
        background->setHeight(FRAME_HEIGHT);
    }
    addChild(background);
    // The planet number picks the texture, so planet 2 uses objectiveIcon2.
    icon = centredImage("objectiveIcon" + std::to_string(planet));
    icon->setPosition(ICON_X, ICON_Y);
    addChild(icon);

    infoWindow = std::make_shared<platform::DisplayObjectContainer>();
    infoWindow->setPosition(INFO_X, INFO_Y);
    // The mask sits on the window and not on the holder, so it stays still while the holder slides
    // behind it.
    infoWindow->setMask(std::make_shared<platform::Quad>(INFO_WIDTH, INFO_HEIGHT));
    infoHolder = std::make_shared<platform::DisplayObjectContainer>();
    current = std::make_shared<ObjectiveDescriptionLabel>();
    next = std::make_shared<ObjectiveDescriptionLabel>();
    // Waits above the current label by the distance the award slides the holder down, and so lands
    // exactly where the current one stood.
    next->setY(-NEXT_OFFSET);
    infoHolder->addChild(current);
    infoHolder->addChild(next);
    infoWindow->addChild(infoHolder);
    addChild(infoWindow);

    // The tick, its backing, the coins and the new mark are made here but not added; the
    // animations put them on when they are needed.
    tickIcon = centredImage("tickIcon");
    iconBackground = centredImage("objectiveIconBackground");
    tickIcon->setPosition(ICON_X, ICON_Y);
    iconBackground->setPosition(ICON_X, ICON_Y);

    coinsLabel = std::make_shared<platform::DisplayObjectContainer>();
    auto coin = std::make_shared<platform::Image>(getTexture("coinIcon"));
    if (coin->width() > 0) {
        coin->setScale(35 / coin->width());
    }
    coinsLabel->addChild(coin);
    coinsText = std::make_shared<platform::TextField>(90, 32, "", FontNames::DARORIZU_EFFECTS, 26);
    coinsText->setHAlign(platform::HAlign::Left);
    coinsText->setPosition(38, 0);
    coinsLabel->addChild(coinsText);
    coinsLabel->setPosition(-90, ICON_Y - 16);

    newMessage = centredImage("newMessage");
    // The pivot is central, so half the width is added: a mark 60 wide sits at 390 + 4 + 30 = 424,
    // with its left edge 4 clear of the frame.
    newMessage->setPosition(FRAME_WIDTH + NEW_MARK_GAP + newMessage->width() / 2, ICON_Y);
}

void ObjectiveLabel::showCurrent(const ObjectiveChallengeData& challenge) {
    current->setChallenge(challenge);
}

void ObjectiveLabel::setNext(const std::shared_ptr<ObjectiveChallengeData>& follower) {
    if (follower) {
        next->setChallenge(*follower);
        next->setVisible(true);
    } else {
        // With no follower the label keeps its old text, so it is hidden and the slide ends on an
        // empty window.
        next->setVisible(false);
    }
}

void ObjectiveLabel::setCoinsReward(int reward) {
    TextFit::fitToBox(*coinsText, std::to_string(reward));
}

void ObjectiveLabel::takeOff(const std::shared_ptr<platform::DisplayObject>& part) {
    // Lets callers name parts that are null or not on the slot at the moment; those are left
    // alone.
    if (part && part->parent() == this) {
        removeChild(part);
    }
}

// Returns the slot to its state before an award. It does not bring back the icon or window that
// hideContents() took off, nor the alpha.
void ObjectiveLabel::reset() {
    infoHolder->setY(0);
    takeOff(newMessage);
    takeOff(tickIcon);
    takeOff(iconBackground);
    takeOff(coinsLabel);
}

void ObjectiveLabel::hideContents() {
    empty_ = true;
    setAlpha(EMPTY_ALPHA);
    takeOff(icon);
    takeOff(infoWindow);
    takeOff(newMessage);
}

// Runs on one timeline: the tick grows from 0, the coins from 0.6 to 0.9, the flicker from 0.9 to
// 1.1. At 1.3 tick, backing and coins start to leave and the holder starts to slide, ending last
// at 1.9.
void ObjectiveLabel::playCompletedAnimation(std::function<void()> onComplete) {
    // An earlier award leaves these parts shrunk or transparent, so their starting values are set
    // again before they are added.
    iconBackground->setAlpha(0);
    tickIcon->setScale(0.5);
    tickIcon->setAlpha(1);
    coinsLabel->setScale(0.6);
    coinsLabel->setAlpha(0);
    // Added before the tick so that it lies beneath it.
    addChild(iconBackground);
    addChild(tickIcon);
    addChild(coinsLabel);

    const auto self = sharedAs<ObjectiveLabel>();
    // Each award its own key: the follower's award starts from the completion of the one
    // before, which must not replace it.
    auto awardKey = std::make_shared<int>(0);
    auto group = std::make_shared<GroupMotion>();
    group->setObject(awardKey);

    auto coinsIn = MotionUtil::getScaleFadeIn(coinsLabel, 0.3);
    coinsIn->setStartDelay(0.6);
    group->add(coinsIn);
    // The coins flicker between full and normal brightness once they have grown in.
    auto flicker = std::make_shared<DelayMotion>();
    flicker->setStartDelay(0.9);
    flicker->setDuration(0.2);
    auto flickerFilter = std::make_shared<platform::ColorMatrixFilter>();
    flicker->setOnStart([label = coinsLabel, flickerFilter] { label->setFilter(flickerFilter); });
    // A raw pointer, since the callback is stored in the motion itself and a shared_ptr would make
    // it own itself.
    const DelayMotion* flickerRaw = flicker.get();
    flicker->setOnUpdate([flickerRaw, flickerFilter] {
        const int step = flickerRaw->getCurrentFrame();
        // Changes every four frames: steps 0 to 3 give brightness 1, steps 4 to 7 give 0, steps 8
        // to 11 give 1 again.
        flickerFilter->setBrightness((step / 4) % 2 == 0 ? 1 : 0);
    });
    flicker->setOnComplete([label = coinsLabel, flickerFilter] {
        // Clears just the filter set by this flicker; one put on the label since then stays.
        if (label->filter() == flickerFilter) {
            label->setFilter(nullptr);
        }
    });
    group->add(flicker);
    auto coinsOut = MotionUtil::getFadeTo(coinsLabel, 0, 0.3);
    coinsOut->setStartDelay(1.3);
    coinsOut->setDelegate(std::make_shared<MotionRemoveFromDisplayDelegate>(coinsLabel));
    group->add(coinsOut);

    group->add(MotionUtil::getScale(tickIcon, 1, 0.5, &Bounce::easeOut));
    auto backingIn = MotionUtil::getFadeTo(iconBackground, 1, 0.3);
    backingIn->setStartDelay(0.2);
    group->add(backingIn);
    auto tickOut = MotionUtil::getScale(tickIcon, 0.3, 0.3);
    tickOut->setStartDelay(1.3);
    tickOut->setDelegate(std::make_shared<MotionRemoveFromDisplayDelegate>(tickIcon));
    group->add(tickOut);
    auto backingOut = MotionUtil::getFadeTo(iconBackground, 0, 0.3);
    backingOut->setStartDelay(1.3);
    backingOut->setDelegate(std::make_shared<MotionRemoveFromDisplayDelegate>(iconBackground));
    group->add(backingOut);

    // Overshoots a little before settling. The holder then stays at NEXT_OFFSET until reset()
    // moves it back.
    auto slide = MotionUtil::getSlideY(infoHolder, NEXT_OFFSET, 0.6, &Back::easeOut);
    slide->setStartDelay(1.3);
    group->add(slide);

    // The group holds the slot: the award runs to its end even after the screen is gone.
    group->setOnComplete([self, awardKey, done = std::move(onComplete)] {
        // The callback may be empty, and calling an empty std::function throws.
        if (done) {
            done();
        }
    });
    addMotion(group);
}

// Meant for a slot that has no further challenge: the window and the new mark are disposed of, not
// just taken off, so the slot cannot be filled again afterwards.
void ObjectiveLabel::animateOutContents() {
    cleared_ = true;
    infoWindow->removeFromParent(true);
    newMessage->removeFromParent(true);
    addMotion(MotionUtil::getFadeTo(sharedAs<ObjectiveLabel>(), EMPTY_ALPHA, 0.5));
    // The easing swells the icon slightly before it shrinks.
    auto shrink = MotionUtil::getScale(icon, 0.3, 0.3, &Back::easeIn);
    shrink->setDelegate(std::make_shared<MotionRemoveFromDisplayDelegate>(icon, true));
    addMotion(shrink);
}

void ObjectiveLabel::animateInNew() {
    // Made transparent before it is added, so it does not show at full strength ahead of the fade.
    newMessage->setAlpha(0);
    addChild(newMessage);
    addMotion(MotionUtil::getFadeTo(newMessage, 1, 0.4));
}

} // namespace game
