/*
 * Takes a goal marker from waiting off screen to its removal. Once start has put it on the game's
 * clock, advanceTime first waits for the marker to near the right edge, then for the pet to pass
 * it, and then drives the badge's animation to its end. The pass calls onPassed and the end calls
 * onFinished, and each subclass does its own work in one of the two. Listeners take the marker off
 * the clock and back on as it leaves and joins a parent, with onClock_ preventing a double join.
 */
#include "engine/GoalDistanceBarMessage.hpp"

#include "Application.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/AlphaMotion.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "animation/motion/XPositionMotion.hpp"
#include "constants/FontNames.hpp"
#include "effects/StarExplosion.hpp"
#include "engine/Game.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/Player.hpp"
#include "engine/data/GameGoalResultData.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/Event.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

namespace {

// Falls back to an image without a texture, so callers can use the result without a null check.
std::shared_ptr<platform::Image> imageOf(const std::string& name) {
    auto image = getImage(name);
    return image ? image : std::make_shared<platform::Image>(nullptr);
}

} // namespace

GoalDistanceInfoContainer::GoalDistanceInfoContainer(const std::string& lineTexture, double textY) {
    for (int i = 0; i < 4; ++i) {
        auto piece = imageOf("personalBestSideLine");
        piece->setPivot(piece->width() / 2, 0);
        // The side pieces are stacked edge to edge: with a height of 40 they would sit at -198.5,
        // -158.5, -118.5 and -78.5.
        piece->setPosition(-92.5, -198.5 + i * piece->height());
        addChild(piece);
    }
    auto line = imageOf(lineTexture);
    line->setPosition(-110, -207);
    addChild(line);
    distanceTextField = std::make_shared<platform::TextField>(
        180, 28, "0m", FontNames::DARORIZU_EFFECTS, 17, 0xFFFFFF);
    distanceTextField->setHAlign(platform::HAlign::Left);
    distanceTextField->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    distanceTextField->setPosition(-72, textY);
    addChild(distanceTextField);
}

GoalMarkerBadge::GoalMarkerBadge(const std::string& texture) {
    message = imageOf(texture);
    message->alignPivot();
    message->setPosition(0, 0);
    addChild(message);
}

GoalDistanceBarMessage::GoalDistanceBarMessage(const std::string& lineTexture, double textY,
                                               std::string badgeTexture)
    : badgeTexture_(std::move(badgeTexture)) {
    setTouchable(false);
    info = std::make_shared<GoalDistanceInfoContainer>(lineTexture, textY);
    // The 92.5 cancels the side pieces' -92.5, so the drawn line stands at the marker's own x, the
    // value advanceTime compares with the pet's.
    info->setPosition(92.5, 250);
    addChild(info);
}

void GoalDistanceBarMessage::start() {
    onClock_ = true;
    PlayPieceSupport::joinClock(*this);
    addedListener_ = subscribe(platform::Event::ADDED, [this](platform::Event& event) {
        // The target check leaves out events that belong to children, such as the badge being
        // added.
        if (event.target() != this || onClock_)
            return;
        onClock_ = true;
        PlayPieceSupport::joinClock(*this);
    });
    removedListener_ = subscribe(platform::Event::REMOVED, [this](platform::Event& event) {
        if (event.target() != this || !onClock_)
            return;
        onClock_ = false;
        PlayPieceSupport::leaveClock(this);
    });
}

void GoalDistanceBarMessage::advanceTime(double) {
    Game* running = PlayPieceSupport::game();
    if (!running || isDisposed())
        return;
    // Removal below can drop the last other owner, so this reference keeps the marker alive until
    // the method returns.
    auto keepAlive = shared_from_this();
    if (!inBounds) {
        if (running->x() + x() < running->screenWidth + running->tileSize) {
            inBounds = true;
            // Joining the layer again keeps the marker registered (and moves it on top).
            if (auto layer = displayContainer.lock()) {
                // Raised before addChild so that the ADDED listener does not join the clock again
                // for a marker already on it.
                onClock_ = true;
                layer->addChild(keepAlive);
            }
        }
        return;
    }
    // Both positions are in world units. Requiring WAITING makes the pass count once, as setState
    // leaves that state for good.
    if (running->hasPlayer() && state == WAITING && running->currentPlayer &&
        running->currentPlayer->x() > x()) {
        // The medal sounds before a first-time instruction pauses the play.
        PlayPieceSupport::playSound("sfx_medal", 1.2);
        onPassed();
        setState(REACHED);
    }
    if (state != REACHED || !reachedMotion)
        return;
    // The motion is stepped from here, so it advances only while the marker is being ticked.
    reachedMotion->update();
    if (!reachedMotion->getIsComplete())
        return;
    // The order matters: the current target is marked and the reward paid before addExtendedGoal
    // raises levelTarget and brings in the next goal. The marker removes itself last.
    if (running->hooks.setTravelTargetPassed)
        running->hooks.setTravelTargetPassed();
    onFinished();
    running->addExtendedGoal();
    removeFromParent(true);
    dispose();
}

// Only REACHED has work to do: the line goes, and the badge must exist before buildReachedMotion,
// which animates it.
void GoalDistanceBarMessage::setState(int value) {
    state = value;
    if (value != REACHED)
        return;
    if (info) {
        info->removeFromParent(true);
        info.reset();
    }
    badge = std::make_shared<GoalMarkerBadge>(badgeTexture_);
    badge->setPosition(107, 92);
    buildReachedMotion();
    addChild(badge);
}

// Builds the sequence: after a delay of 0.2 the badge slides in for 0.3, and 0.3 later the exit
// group starts. In it the flicker runs from the start, while the slide back and the fade wait
// another 0.1 and then take 0.2 together.
void GoalDistanceBarMessage::buildReachedMotion() {
    auto slideIn = std::make_shared<XPositionMotion>();
    slideIn->setDisplayObject(badge);
    slideIn->setParameters(467);
    slideIn->setDuration(0.3);
    slideIn->setEaseEquation(Quadratic::easeIn);
    std::weak_ptr<GoalMarkerBadge> weakBadge = badge;
    // This runs well after the method has returned, so the badge and the game are looked up again
    // and may be gone.
    slideIn->setOnComplete([weakBadge] {
        auto target = weakBadge.lock();
        Game* running = PlayPieceSupport::game();
        if (!target || target->isDisposed() || !running)
            return;
        auto stars = std::make_shared<StarExplosion>(running->juggler, 1, 1.8, 1, 0.5, 30);
        stars->setPosition(40, 0);
        target->addChild(stars);
    });

    auto filter = std::make_shared<platform::ColorMatrixFilter>();
    auto flicker = MotionUtil::getBrightnessFlicker(filter, 0.1);
    // The filter goes on only when the flicker starts, so the badge slides in unfiltered.
    flicker->setOnStart([weakBadge, filter] {
        if (auto target = weakBadge.lock(); target && target->message)
            target->message->setFilter(filter);
    });
    flicker->setOnComplete([filter] {
        filter->reset();
        filter->setBrightness(1);
    });
    auto slideBack = std::make_shared<XPositionMotion>();
    slideBack->setDisplayObject(badge);
    slideBack->setParameters(-223);
    slideBack->setDuration(0.2);
    slideBack->setStartDelay(0.1);
    auto fadeOut = std::make_shared<AlphaMotion>();
    fadeOut->setDisplayObject(badge);
    fadeOut->setParameters(0);
    fadeOut->setDuration(0.2);
    fadeOut->setStartDelay(0.1);
    auto animateOut = std::make_shared<GroupMotion>();
    animateOut->setStartDelay(0.3);
    animateOut->add(flicker);
    animateOut->add(slideBack);
    animateOut->add(fadeOut);

    reachedMotion = std::make_shared<SequenceMotion>();
    reachedMotion->setStartDelay(0.2);
    reachedMotion->add(slideIn);
    reachedMotion->add(animateOut);
}

// The guard lets advanceTime call this after removeFromParent(true) even if that has already
// disposed the marker. Leaving the clock and destroying the motion stop further updates.
void GoalDistanceBarMessage::dispose() {
    if (isDisposed())
        return;
    platform::DisplayObjectContainer::dispose();
    PlayPieceSupport::leaveClock(this);
    onClock_ = false;
    if (reachedMotion) {
        reachedMotion->destroy();
        reachedMotion.reset();
    }
}

StageGoalDistanceBarMessage::StageGoalDistanceBarMessage()
    : GoalDistanceBarMessage("levelGoalLine", -173, "newHatUnlocked") {}

// Runs before addExtendedGoal, so levelTarget is still the target just passed. The entry also
// makes Game::canContinue false, so this play will end in the results instead of a continue offer.
// The game pointer was checked by advanceTime.
void StageGoalDistanceBarMessage::onPassed() {
    Game* running = PlayPieceSupport::game();
    Application::goalsReachedPets.push_back(std::make_shared<GameGoalResultData>(
        running->currentPetType(), static_cast<int>(running->levelTarget)));
    // The help sets its own seen flag once it shows.
    if (!Application::tut9 && running->hooks.showStageGoalPassedInstruction)
        running->hooks.showStageGoalPassedInstruction();
}

BonusGoalDistanceBarMessage::BonusGoalDistanceBarMessage()
    : GoalDistanceBarMessage("bonusGoalLine", -155, "bonusCheckpointUnlocked") {}

void BonusGoalDistanceBarMessage::onFinished() {
    // Pays 250 coins per level, for example 750 at level 3.
    Application::coins += 250 * static_cast<int>(Application::currentLevel);
    PlayPieceSupport::playSound("sfx_coin", 1.6);
}

} // namespace game
