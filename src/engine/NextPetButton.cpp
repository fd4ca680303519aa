/*
 * Builds a pulsing button that lives on the game's juggler while it is on the stage. Joining and
 * leaving the stage add and remove it there, and each step drives the pulse and checks whether the
 * pet in play still needs the button. When it does not, the button removes and disposes itself,
 * which also ends both motions.
 */
#include "engine/NextPetButton.hpp"
#include "engine/CentrePivot.hpp"

#include "animation/easing/Elastic.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Event.hpp"
#include "utils/MotionUtil.hpp"

#include <map>

namespace game {

std::string NextPetButton::iconNameOf(const std::string& petType) {
    static const std::map<std::string, std::string> icons = {
        {"bunny", "overlayBunnyIcon"},   {"monkey", "overlayMonkeyIcon"},
        {"bear", "overlayBearIcon"},     {"dog", "overlayDogIcon"},
        {"chicken", "overlayChickIcon"}, {"croc", "overlayCrocIcon"}};
    const auto found = icons.find(petType);
    // A word without an entry gives an empty name, which callers must check before building a
    // button.
    return found == icons.end() ? std::string{} : found->second;
}

NextPetButton::NextPetButton(const std::string& iconName) {
    hitAreaPadding = {100, 100};
    content = std::make_shared<platform::DisplayObjectContainer>();
    auto background = std::make_shared<platform::Image>(getTexture("launchNextPetBackground"));
    centrePivot(*background);
    content->addChild(background);
    auto icon = std::make_shared<platform::Image>(getTexture(iconName));
    centrePivot(*icon);
    icon->setScale(0.45);
    icon->setY(-10);
    content->addChild(icon);
    auto caption = std::make_shared<platform::Image>(getTexture("launchNextPetMessage"));
    centrePivot(*caption);
    caption->setY(50);
    content->addChild(caption);
    addChild(content);
    init();
    // The pulse scales the inner content while animateIn() scales the button itself, so the two do
    // not overwrite each other.
    loopMotion = MotionUtil::getScaleBounceLoop(content, 0.05, 0.2);
    // The listeners hold a plain pointer: the button owns them, and a shared pointer to itself
    // would keep it alive.
    addEventListener(platform::Event::ADDED_TO_STAGE,
                     [this](platform::Event&) { onStageChange(true); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { onStageChange(false); });
}

void NextPetButton::onStageChange(bool added) {
    auto* game = Game::instance;
    // After disposal a stage event must not put the button back on the juggler.
    if (!game || !game->juggler || disposed_)
        return;
    if (added)
        game->juggler->add(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
    else
        game->juggler->remove(this);
}

// Springs from 0.8 to full size in 0.3 seconds. The button must already be held by a shared
// pointer, as shared_from_this() needs an owner.
void NextPetButton::animateIn() {
    setScale(0.8);
    auto scale = std::make_shared<Scale2Motion>();
    scale->setDisplayObject(std::dynamic_pointer_cast<platform::DisplayObject>(shared_from_this()));
    scale->setParameters(1, 1);
    scale->setDuration(0.3);
    scale->setEaseEquation(Elastic::easeOut);
    auto group = std::make_shared<GroupMotion>();
    group->setObject(MotionKey(this));
    group->add(scale);
    inMotion_ = group;
    addGameMotion(group);
}

void NextPetButton::advanceTime(double) {
    if (disposed_)
        return;
    // Leaving the parent may drop the last outside reference; this one keeps the object valid
    // through dispose().
    auto keepAlive = shared_from_this();
    if (loopMotion)
        loopMotion->update();
    auto* game = Game::instance;
    const auto& pet = game ? game->currentPlayer : nullptr;
    if (!pet || pet->dead || !pet->isFuelLow) {
        removeFromParent();
        dispose();
    }
}

void NextPetButton::onTouchReleaseInside() {
    // The button goes only in its next frame step; until then a second tap would bring
    // yet another pet.
    if (tapped_)
        return;
    tapped_ = true;
    setTouchable(false);
    TouchButton::onTouchReleaseInside();
}

void NextPetButton::dispose() {
    if (disposed_)
        return;
    // Set before the clean-up so that a nested call returns at once.
    disposed_ = true;
    if (auto* game = Game::instance; game && game->juggler)
        game->juggler->remove(this);
    // Cut the entrance loose so it no longer touches the button.
    if (inMotion_) {
        removeGameMotionObject(MotionKey(this));
        inMotion_->destroy();
        inMotion_.reset();
    }
    if (loopMotion) {
        loopMotion->destroy();
        loopMotion.reset();
    }
    TouchButton::dispose();
}

} // namespace game
