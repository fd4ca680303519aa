/*
 * Runs the launch cannon from its arrival to the shot. While aiming, the arrival animation plays
 * and a power marker swings; a tap or the space key fixes the power and swaps in the departure
 * animation. When that reaches the launch frame, the player is created and boosted with the stored
 * power. The game's juggler steps the cannon while it is on the stage, and it disposes itself once
 * the world has scrolled it past the left edge.
 */
#include "engine/Cannon.hpp"
#include "engine/CentrePivot.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "display/TimelineSource.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "global/FrameClock.hpp"
#include "global/GlobalServices.hpp"
#include "global/TextureLookup.hpp"
#include "platform/assets/TimelineAnimation.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/KeySubscription.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "utils/Random.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Prefers the game's sound hook and falls back to GameAudio when there is no game or no hook.
void playSound(const std::string& name, double volume) {
    Game* game = Game::instance;
    if (game && game->hooks.playSound)
        game->hooks.playSound(name, volume);
    else
        GameAudio::playSfxByName(name, volume);
}

std::shared_ptr<platform::Image> partImage(const char* textureName) {
    auto image = std::make_shared<platform::Image>(getTexture(textureName));
    image->setTouchable(false);
    return image;
}

} // namespace

// Uses the injected factory when there is one, otherwise the global assets. The null check at the
// end matters because makeTimelineSource would wrap a null animation in a non-null source.
std::shared_ptr<IMovieClipSource> Cannon::timeline(const std::string& name) const {
    if (timelines_)
        return timelines_(name);
    if (!GlobalServices::assets)
        return nullptr;
    auto made = GlobalServices::assets->createTimelineAnimation(name);
    return made ? makeTimelineSource(made) : nullptr;
}

// A smaller y gives more power. At y 10 with a speed of 0.25 it is 5 + ceil(100 * 0.25) = 30, and
// at y 110 it is the base 5. Without a speed table the result is 5 as well.
int Cannon::powerFor(double y, int cannonLevel) {
    const auto& speeds = Application::cannonSpeed;
    if (speeds.empty())
        return 5;
    // Levels count from 1, and the clamp keeps the index inside the table: level 9 with four
    // entries reads index 3.
    const auto index =
        static_cast<std::size_t>(std::clamp(cannonLevel, 1, static_cast<int>(speeds.size())) - 1);
    return 5 + static_cast<int>(std::ceil((110 - y) * speeds[index]));
}

Cannon::Cannon(TimelineFactory timelines) : timelines_(std::move(timelines)) {
    GameAudio::stopMusic();
    // Negated, so with a positive setting the marker first heads for markerLow.
    cannonMarkerSpeed = -Application::cannon_markerSpeed;
    Game* game = Game::instance;
    const double visibleWidth = game ? game->screenBounds.width : getScreenBounds().width;
    const std::string petType = game ? game->currentPetType() : std::string("cat");

    inner = std::make_shared<platform::DisplayObjectContainer>();
    inner->setPosition(50, 283);
    addChild(inner);

    barContainer = std::make_shared<platform::DisplayObjectContainer>();
    // Narrow screens move the prompt and the meter left by the shortfall.
    barContainer->setPosition(-std::max(720 - visibleWidth, 0.0), -10);
    clickToFire = std::make_shared<ClickToFireMessage>();
    powerBar = std::make_shared<CannonPowerBarContainer>();
    barContainer->addChild(clickToFire);
    barContainer->addChild(powerBar);

    auto building = partImage("cannonBuilding");
    centrePivot(*building);
    auto doorBack = partImage("cannonDoorBack");
    centrePivot(*doorBack);
    auto doorFront = partImage("cannonDoorFront");
    centrePivot(*doorFront);
    auto armBack = partImage("cannonArm");
    armBack->setPivot(40, 73);
    auto armFront = partImage("cannonArm");
    armFront->setPivot(40, 73);
    auto armPin = partImage("cannonArmPin");
    centrePivot(*armPin, 0.5, 1);
    gun = std::make_shared<CannonGunContainer>(std::clamp(Application::cannon, 1, 4), petType);

    // Children added later draw on top, so this order puts the gun between the two arms and the
    // building in front of everything.
    inner->addChild(barContainer);
    inner->addChild(doorBack);
    inner->addChild(armBack);
    inner->addChild(gun);
    inner->addChild(armFront);
    inner->addChild(armPin);
    inner->addChild(doorFront);
    inner->addChild(building);

    // Entering aiming.
    playSound("sfx_cannon", 1);
    // These objects are registered once and serve both timelines; fixPower only swaps the source.
    animation = std::make_shared<MovieClipAnimation>(30);
    animation->addObject("building", building);
    animation->addObject("doorBack", doorBack);
    animation->addObject("doorFront", doorFront);
    animation->addObject("armBack", armBack);
    animation->addObject("armFront", armFront);
    animation->addObject("armPin", armPin);
    animation->addObject("gun", gun);
    animation->addObject("clickToFire", clickToFire);
    animation->addObject("powerBar", powerBar);
    animation->setSourceMovieClip(timeline("AnimationCannonAnimateIn"));
    setMarkerPosition(markerLow + (markerHigh - markerLow) * Random::instance().getNumber());

    if (game) {
        // Listens on the game rather than on the cannon, so the tap need not hit the cannon. The
        // first touch that begins is enough, and the rest of the event is ignored.
        touchListener_ =
            game->subscribe(platform::TouchEvent::TOUCH, [this](platform::Event& event) {
                auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event);
                if (!touchEvent)
                    return;
                for (const auto& touch : touchEvent->touches()) {
                    if (touch && touch->phase() == platform::TouchPhase::Began) {
                        onTap();
                        return;
                    }
                }
            });
    }
    if (auto stage = getNativeStage()) {
        keyDownListener_ = platform::subscribeToKey(*stage, platform::KeyboardEvent::KEY_DOWN,
                                                    [this](int keyCode) { onKeyDown(keyCode); });
        keyUpListener_ = platform::subscribeToKey(*stage, platform::KeyboardEvent::KEY_UP,
                                                  [this](int keyCode) { onKeyUp(keyCode); });
    }
    addEventListener(platform::Event::ADDED_TO_STAGE,
                     [this](platform::Event&) { onStageChange(true); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { onStageChange(false); });
}

Cannon::~Cannon() {
    dispose();
}

// Joins the juggler on entering the stage and leaves it on removal. It uses shared_from_this, so
// the cannon must be owned by a shared_ptr before it is added.
void Cannon::onStageChange(bool added) {
    auto* game = Game::instance;
    if (disposed_ || !game || !game->juggler)
        return;
    if (added)
        game->juggler->add(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
    else
        game->juggler->remove(this);
}

// Moves the marker a fixed amount per step and turns it at the ends. One unit above markerLow with
// a speed of -3, it stops at markerLow and the speed becomes 3. Clamping before the turn keeps the
// next step inside the range.
void Cannon::swingMarker() {
    double y = markerPosition() + cannonMarkerSpeed;
    if (y < markerLow) {
        y = markerLow;
        cannonMarkerSpeed = -cannonMarkerSpeed;
    } else if (y > markerHigh) {
        y = markerHigh;
        cannonMarkerSpeed = -cannonMarkerSpeed;
    }
    setMarkerPosition(y);
}

void Cannon::advanceTime(double seconds) {
    if (disposed_)
        return;
    // Leaving the parent below may drop the last reference before dispose has run.
    auto keepAlive = shared_from_this();
    if (state == AIMING) {
        // While waitTime lasts, neither the animation nor the marker moves, so the cannon cannot
        // reach the frame at which it may fire.
        waitTime = std::max(0.0, waitTime - seconds);
        if (waitTime == 0) {
            animation->advanceTime(seconds);
            if (Application::inPlay)
                swingMarker();
        }
    } else {
        animation->advanceTime(seconds);
        // Holds the marker at the height where it was stopped while the departure plays.
        if (Application::inPlay)
            setMarkerPosition(markerY);
        // Compares with >= because one long step can jump over the exact frame; the flag keeps it
        // to a single launch.
        if (animation->getCurrentFrame() >= LAUNCH_FRAME && !isPlayerAdded)
            launch();
    }
    // World offset plus own x is the screen position, so below zero the cannon's origin has left
    // on the left.
    if (Game* game = Game::instance; game && x() + game->x() < 0) {
        removeFromParent();
        dispose();
    }
}

void Cannon::onTap() {
    fixPower(true);
}

void Cannon::onKeyDown(int keyCode) {
    if (keyCode != platform::KeyCodes::SPACE)
        return;
    // A held key can send key down again and again, so only the first press after a release
    // counts. A press that comes too early is used up too: the key must be let go before it can
    // fire.
    const bool wasUp = isKeyUp;
    isKeyUp = false;
    if (wasUp)
        fixPower(false);
}

void Cannon::onKeyUp(int keyCode) {
    if (keyCode == platform::KeyCodes::SPACE)
        isKeyUp = true;
}

void Cannon::fixPower(bool fromTap) {
    // Accepts a shot only in play, while aiming and once the arrival has reached READY_FRAME.
    // Setting FIRING below turns away later taps and keys.
    if (disposed_ || !Application::inPlay || state != AIMING ||
        animation->getCurrentFrame() < READY_FRAME)
        return;
    const double y = markerPosition();
    // Power and marker height are both taken from the same reading now, since launch needs the
    // power only some frames later.
    power = powerFor(y, Application::cannon);
    markerY = y;
    state = FIRING;
    animation->setSourceMovieClip(timeline("AnimationCannonAnimateOut"));
    playSound("sfx_setPower", 1);
    playSound("sfx_chkchk", 0.6);
    if (fromTap && Game::instance)
        Game::instance->addWhiteFlash(0.8);
}

void Cannon::launch() {
    // Set before anything can fail, so the launch is tried only once.
    isPlayerAdded = true;
    Game* game = Game::instance;
    if (!game)
        return;
    if (!game->createPlayer(380, 250))
        return;
    // The created player now stands for the pet, so the figure in the gun is hidden.
    gun->hideCharacter();
    gun->playSmokeExplosion();
    playSound("sfx_cannonFire", 1.4);
    playSound("sfx_bigLaser", 1);
    const std::string track = "music" + std::to_string(Application::jukeBox);
    if (game->hooks.playMusic)
        game->hooks.playMusic(track);
    else
        GameAudio::playMusic(track);
    // The power counts twice: it picks the kind of boost against MEGA_BOOST_POWER and is passed on
    // as the boost's length, where BoostToken passes its BOOST_FRAMES.
    if (game->currentPlayer)
        game->currentPlayer->giveBoost(power >= MEGA_BOOST_POWER ? "megaBoost" : "smallBoost",
                                       power, true);
}

// May run twice, from advanceTime and again from the destructor, so the flag lets only the first
// call through.
void Cannon::dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    // The touch and key callbacks capture this, so they must be dropped before the cannon goes.
    touchListener_.reset();
    keyDownListener_.reset();
    keyUpListener_.reset();
    if (Game* game = Game::instance; game && game->juggler)
        game->juggler->remove(this);
    if (clickToFire)
        clickToFire->dispose();
    if (gun && gun->smoke)
        gun->smoke->dispose();
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
