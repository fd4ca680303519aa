/*
 * Runs one play: builds the world's layers, backdrop and textures, then steps them frame by frame.
 * init makes the clock and motion list that stepping uses, so it must come before resume puts the
 * game on the frame clock. A step streams tiles, rolls for rockets and tokens, advances the clock
 * and motions, moves the camera and backdrop, and moves the pet last. Scrolling moves this object
 * itself, so adding its x and y turns a world position into a screen one. Touches and keys feed
 * the hold flags and the press timer.
 */
#include "engine/Game.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "ScrollingImage.hpp"
#include "engine/BoostOverlay.hpp"
#include "engine/CloudImage.hpp"
#include "engine/Player.hpp"
#include "engine/Tile.hpp"
#include "engine/constants/GameTextureIds.hpp"
#include "engine/constants/GameTextureListIds.hpp"
#include "engine/players/PetKinds.hpp"
#include "global/FrameClock.hpp"
#include "global/GlobalServices.hpp"
#include "global/InPlayFlag.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/KeySubscription.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "utils/Random.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

std::shared_ptr<platform::Texture> storeTexture(const std::string& name) {
    return GlobalServices::assets ? GlobalServices::assets->getTexture(name) : nullptr;
}

std::vector<std::shared_ptr<platform::Texture>> storeTextures(const std::string& prefix) {
    if (!GlobalServices::assets)
        return {};
    return GlobalServices::assets->getTextures(prefix);
}

// How far the camera lowers the world under a pet flying higher than y 250.
double liftFor(double petY) {
    // Linear in height with no clamp: y 250 gives 0, y 100 gives 115 and y -50 gives 230. Past 250
    // it would turn negative, so moveCamera tests the height first.
    return (1 - (petY - 100) / 150) * 115;
}

} // namespace

Game::Game()
    : gridLookup([](std::string_view name) { return GameStageData::grid(name); }),
      textures(std::make_shared<TextureDictionary>()),
      texturesList(std::make_shared<TextureListDictionary>()),
      tileTextures(std::make_shared<TextureDictionary>()) {
    instance = this;
    setTouchable(true);
    planet = static_cast<int>(Application::currentLevel);
    subLevel = static_cast<int>(Application::currentSubLevel);
    checkpointsCompleteCount = Application::getCheckpointsPassedForLevel(1);
    effectsEnabled = true;
    // On the first planet enemy rockets wait for one of its targets to be passed.
    rocketsEnabled = planet != 1 || checkpointsCompleteCount > 0;
    screenBounds = getScreenBounds();
    bestDistance = Application::getBestDistance(planet, subLevel);
    hooks.playSound = [](const std::string& name, double volume) {
        GameAudio::playSfxByName(name, volume);
    };
    hooks.playMusic = [](const std::string& track) { GameAudio::playMusic(track); };
    timers = Application::environment().timers;
}

Game::~Game() {
    if (respawnTimer_ && timers)
        timers->cancelTimer(respawnTimer_);
    // A newer game may have taken the slot since, and must keep it.
    if (instance == this)
        instance = nullptr;
}

void Game::init() {
    if (tileData.empty()) {
        for (std::string_view name : GameStageData::list(planet, subLevel))
            tileData.emplace_back(name);
    }
    playerOffset = {screenBounds.x + 140, y()};
    // A flip left waiting by the screens before this play must not stop it.
    InPlayFlag::set(true);
    Application::isGameActive = true;

    effects = std::make_shared<WorldLayer>();
    collectables = std::make_shared<WorldLayer>();
    overlay = std::make_shared<WorldLayer>();
    underlay = std::make_shared<WorldLayer>();
    rockets = std::make_shared<WorldLayer>();
    tiles = std::make_shared<WorldLayer>();
    juggler = std::make_shared<platform::Clock>();
    motionList = std::make_unique<MotionList>();
    // A plain pointer to a list this object owns, so dispose has to take it back.
    GlobalServices::gameMotionList = motionList.get();

    buildBackdrop();

    Application::resetPlayCounters();
    Application::goalsReachedPets.clear();
    if (hooks.setDistanceText)
        hooks.setDistanceText("0m");
    if (hooks.resetHud)
        hooks.resetHud();

    levelTarget = Application::getSubLevelDistanceTarget(planet, subLevel);
    levelMax = levelTarget;
    if (!Application::getHasTargetDistances(planet, subLevel)) {
        levelMax = bestDistance;
        isBestDistanceGame = true;
    }

    registerTextures();
    createGrid();
    gameBounds = {screenBounds.x - tileSize, screenBounds.y - tileSize,
                  screenBounds.width + 2 * tileSize, screenBounds.height + 2 * tileSize};
    tileBounds = {0, 0, tileSize, tileSize};

    // Children draw in the order they are added, so this sequence is the depth order. The clouds
    // went in during buildBackdrop and so lie behind both strips, while the sky sits at the bottom
    // of the parent.
    if (bg)
        addChild(bg);
    if (mid)
        addChild(mid);
    addChild(tiles);
    if (auto cannon = hooks.makeCannon ? hooks.makeCannon() : nullptr) {
        cannon->setName("cannon");
        addChild(cannon);
        cameraTarget = {cannon->x(), cannon->y()};
    } else {
        cameraTarget = {0, 0};
    }
    addChild(effects);
    addChild(collectables);
    addChild(underlay);
    addChild(overlay);
    // The rockets' layer goes into the parent, so it doesn't move when the camera moves this
    // object.
    if (auto* scene = parent())
        scene->addChild(rockets);
    if (hooks.setUpGoalMarkers)
        hooks.setUpGoalMarkers();

    touchListener_ =
        subscribe(platform::TouchEvent::TOUCH, [this](platform::Event& event) { onTouch(event); });
}

void Game::buildBackdrop() {
    if (auto texture = storeTexture("midground")) {
        mid = std::make_shared<ScrollingImage>(texture);
        mid->setX(screenBounds.x);
        mid->setWidth(screenBounds.width);
        mid->init();
        mid->setTouchable(false);
        mid->setY(boundsHeight - mid->height() + 2);
    }
    if (auto texture = storeTexture("background")) {
        bg = std::make_shared<ScrollingImage>(texture);
        bg->setX(screenBounds.x);
        bg->setWidth(screenBounds.width);
        bg->init();
        bg->setTouchable(false);
        double raise = planet == 1 ? 220 : (planet == 3 || planet == 4) ? 140 : 0;
        bg->setY(boundsHeight - bg->height() + 2 - raise);
    }
    if (auto texture = storeTexture("sky")) {
        sky = std::make_shared<platform::Image>(texture);
        sky->setBlendMode(platform::BlendMode::None);
        if (auto* scene = parent())
            scene->addChildAt(sky, 0);
    }
    if (planet == 1 || planet == 3) {
        for (int i = 0; i < 6; ++i) {
            auto texture =
                storeTexture("clouds_" + std::to_string(Random::instance().getIntRange(1, 4)));
            auto cloud = std::make_shared<CloudImage>(texture);
            // Six clouds 266 apart start at 0 to 1330; moveParallax later shifts xPos to wrap
            // them.
            cloud->xPos = i * 266;
            cloud->setY(Random::instance().getNumberRangeDirection(0, 70));
            addChild(cloud);
            clouds.push_back(cloud);
        }
    }
}

void Game::registerTextures() {
    for (int i = 0; i < 9; ++i)
        tileTextures->addTexture(
            i, storeTexture("tile_" + std::to_string(i) + "_" + std::to_string(planet)));
    if (GlobalServices::assets) {
        if (auto timeline =
                GlobalServices::assets->createTimelineAnimation("CharacterAnimationLoop"))
            characterHatTransformFrames = getMatrixFrames(*timeline, "head");
    }
    // This table and the list table below are indexed by id, so their order must match the id
    // constants; a swapped pair would show the wrong picture without an error.
    static const char* const single[GameTextureIds::COUNT] = {
        "token_particle", "smoke_particle",     "slide_particle",
        "coin_particle",  "rocketWarningClose", "rocketBlueWarningClose",
        "boostParticle",  "speedToken",         "fuelToken",
        "starToken"};
    for (int id = 0; id < GameTextureIds::COUNT; ++id)
        textures->addTexture(id, storeTexture(single[id]));
    static const char* const lists[GameTextureListIds::COUNT] = {"coin_pickup",
                                                                 "rocket_missle",
                                                                 "rocket_blue_missle",
                                                                 "boost_fire_front",
                                                                 "boost_fire_tail",
                                                                 "rocketFlames",
                                                                 "bear",
                                                                 "cat",
                                                                 "monkey",
                                                                 "dog",
                                                                 "chicken",
                                                                 "bunny",
                                                                 "croc"};
    for (int id = 0; id < GameTextureListIds::COUNT; ++id)
        texturesList->addTexture(id, storeTextures(lists[id]));
}

void Game::start() {
    resume();
    if (hooks.showStartMessage)
        hooks.showStartMessage();
}

void Game::pause() {
    if (onFrameClock_)
        removeAnimateable(this);
    onFrameClock_ = false;
}

void Game::resume() {
    if (disposed_)
        return;
    addAnimatable(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
    onFrameClock_ = true;
}

void Game::stop() {
    pause();
    stopped_ = true;
    // A stopped play is over or being left: a respawn still waiting must not bring it back.
    if (respawnTimer_ && timers)
        timers->cancelTimer(respawnTimer_);
    respawnTimer_ = 0;
}

// One step of the play, skipped while inPlay is false. Its counters count calls, not seconds. The
// pet moves last, so the camera works from where the pet stood before its own step.
void Game::advanceTime(double seconds) {
    if (!Application::inPlay || disposed_)
        return;
    // Something run during the step may drop the last outside reference to the play.
    auto keepAlive = shared_from_this();
    streamTiles();
    if (isTapDown || getIsKeyDown(platform::KeyCodes::SPACE))
        ++pressTimer;
    if (rocketsEnabled)
        rollRocket();
    if (bonusCoolDown > 0)
        --bonusCoolDown;
    checkPawToken();
    juggler->advanceTime(seconds);
    motionList->advanceTime(seconds);
    moveCamera();
    moveParallax();
    // The copy keeps the pet alive even if its own step swaps currentPlayer.
    if (auto pet = currentPlayer)
        pet->advanceTime(seconds);
}

void Game::rollRocket() {
    // The wait runs down to -1 before rolling starts, so a value of 180 skips 181 steps.
    if (rocketCoolDown >= 0) {
        --rocketCoolDown;
        return;
    }
    const int* rocketTime = Application::planetMembers(planet).rocketTime;
    const int time = rocketTime ? *rocketTime : 0;
    // A roll succeeds when the product truncates to 0: for a rocketTime of 300 that is a draw
    // below 1/300. A missing or zero time makes every roll succeed, leaving only the cool-down
    // between rockets.
    const int n = static_cast<int>(Random::instance().getNumber() * time);
    if (n != 0)
        return;
    addRocket();
    static constexpr int coolDowns[] = {180, 60, 120, 60};
    rocketCoolDown = coolDowns[std::clamp(planet, 1, 4) - 1];
}

void Game::checkPawToken() {
    const int step = Application::pawTokenDistance;
    const long long metres = static_cast<long long>(Application::distance);
    // Many steps can pass within one whole metre, so the cool-down stops the same multiple from
    // adding a token each time. With a step of 500, metres 0, 500 and 1000 match; a multiple
    // passed during the cool-down adds nothing.
    if (step > 0 && metres % step == 0 && pawTokenCoolDown == 0) {
        addPawToken();
        pawTokenCoolDown = 600;
    }
    if (pawTokenCoolDown > 0)
        --pawTokenCoolDown;
}

// Updates the camera target from the living pet, eases the world's position towards it, and last
// applies the limits for the boost band and a high pet. With no pet or a dead one the target stays
// put while the world still eases towards it.
void Game::moveCamera() {
    platform::Point& target = cameraTarget;
    const auto& pet = currentPlayer;
    if (pet && !pet->dead) {
        target.y = pet->y();
        if (followCharacter) {
            // From 30, where the other branch leaves it, the divisor eases towards 2, so the
            // catch-up starts gently: a gap of 60 closes by 2 in the first step, and by almost
            // half once the divisor nears 2.
            target.x += (pet->x() - target.x) / cameraEaseSpeed;
            cameraEaseSpeed += (2 - cameraEaseSpeed) / 15;
        } else {
            target.x += 5;
            cameraEaseSpeed = 30;
        }
    }
    // Covers a third of the gap each step: with an offset of 140, a target at 500 and the world at
    // -300, the goal is -360 and the world moves to -320.
    double worldX = x() + (playerOffset.x - target.x - x()) / 3;
    double worldY = y();
    const double dy = target.y - lastCameraPoint.y;
    if (target.y < 250 && pet) {
        const double lift = liftFor(target.y);
        // The divisor heads for 20 while the pet climbs and for 10 otherwise, so the world follows
        // a climb more slowly.
        cameraSpeed += ((dy < 0 ? 20 : 10) - cameraSpeed) / 10;
        worldY += (playerOffset.y + lift - worldY) / cameraSpeed;
    } else {
        cameraSpeed += (10 - cameraSpeed) / 10;
        worldY += (playerOffset.y - worldY) / cameraSpeed;
    }
    // The boost's top band pushes the world down as it slides in rather than cover the pet.
    worldY = std::max(worldY, minimumWorldYForBoost());
    // A tile a frame at most: a pet brought in at the top then pans into sight, and the
    // tiles streamed one tile beyond the visible area keep up with the camera.
    worldY = std::max(worldY, std::min(minimumWorldYForPet(), y() + tileSize));
    // The world's x is held at or below 0, so the view doesn't go left of the start.
    setPosition(std::min(worldX, 0.0), worldY);
    lastCameraPoint.y = target.y;
}

double Game::minimumWorldYForBoost() {
    // On windows much wider than the stage the world's middle, where a boost holds the pet,
    // lies under the boost's top band; the world then comes down far enough to show it.
    constexpr double CLEARANCE = 10;
    const auto& pet = currentPlayer;
    const auto body = pet && pet->currentClip ? pet->currentClip->display() : nullptr;
    // Minus infinity means no limit, as the caller takes the larger value.
    if (!body || pet->dead || !pet->overlay()) {
        return -std::numeric_limits<double>::infinity();
    }
    // Puts the body's top 10 units under the band: a band covering down to 80 and a body top at 30
    // in the world ask for a world y of 60.
    return pet->overlay()->coveredTop() + CLEARANCE - body->getBounds(this).y;
}

double Game::minimumWorldYForPet() const {
    // The lift is made for the stage's full height, which holds a pet at the top with its
    // feet this far below the screen's top edge; where a wide screen cuts the top off, the
    // world comes down far enough to keep them as far below the visible top.
    const auto& pet = currentPlayer;
    if (!pet || screenHeight - screenBounds.height < 0.5) {
        return -std::numeric_limits<double>::infinity();
    }
    const double restY = std::min(0.0, screenHeight - boundsHeight);
    const double feetBelowTop = restY + liftFor(-tileSize) - tileSize;
    // For tiles of 100 and a rest of 0, the feet belong 168.3 units below the visible top; with
    // that top at 40 and the pet at y -100, the world needs a y of 308.3.
    return screenBounds.y + feetBelowTop - pet->y();
}

void Game::moveParallax() {
    for (const auto& strip : {std::make_pair(bg, 1.5), std::make_pair(mid, 1.2)}) {
        if (!strip.first)
            continue;
        // A larger divisor scrolls slower: a target at 600 gives 400 for the background and 500
        // for the midground.
        strip.first->offsetX = cameraTarget.x / strip.second;
        strip.first->invalidate();
        // Cancels the world's own movement: at world x -300 the strip goes to 300 plus the
        // screen's left edge, so on screen it stays put and only its offset scrolls.
        strip.first->setX(-x() + screenBounds.x);
    }
    for (const auto& cloud : clouds) {
        cloud->setX(cloud->xPos + cameraTarget.x / 2);
        // A cloud a full width past the left edge jumps two widths right; its new place shows from
        // the next step.
        if (cloud->x() + x() <= -backgroundTileWidth)
            cloud->xPos += backgroundTileWidth * 2;
    }
}

// Answers with the game itself, so its children aren't offered the touch. The area is in world
// coordinates and slides against the scroll: at world x -300 it starts at 300.
std::shared_ptr<platform::DisplayObject> Game::hitTest(platform::Point local) {
    if (!visible() || !touchable() || !hitTestMask(local))
        return nullptr;
    const platform::Rectangle area{-x(), -y(), hitAreaRect.width, hitAreaRect.height};
    if (local.x < area.x || local.y < area.y || local.x > area.x + area.width ||
        local.y > area.y + area.height)
        return nullptr;
    return shared_from_this();
}

void Game::onTouch(platform::Event& event) {
    auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event);
    if (!touchEvent || touchEvent->touches().empty())
        return;
    const auto phase = touchEvent->touches().front()->phase();
    if (phase == platform::TouchPhase::Began)
        onTouchPhase(true);
    else if (phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Cancelled)
        onTouchPhase(false);
}

void Game::onTouchPhase(bool began) {
    isTapDown = began;
    if (began)
        pressTimer = 0;
}

void Game::onKeyDown(int keyCode) {
    // A second down for a key already held is not counted, so keyDownCount matches the number of
    // keys in the map.
    if (!keyCodes.count(keyCode)) {
        keyCodes[keyCode] = true;
        ++keyDownCount;
        // Space is held like a touch: each press is timed from its start.
        if (keyCode == platform::KeyCodes::SPACE)
            pressTimer = 0;
    }
    isKeyDown = true;
}

void Game::onKeyUp(int keyCode) {
    // erase reports whether the key was held, so an up for a key that endHold already dropped
    // leaves the count alone.
    if (keyCodes.erase(keyCode))
        --keyDownCount;
    isKeyDown = keyDownCount > 0;
}

void Game::endHold() {
    isTapDown = false;
    pressTimer = 0;
    // The key stays down, but only a new press counts again (the runtime sends no repeats).
    if (keyCodes.erase(platform::KeyCodes::SPACE))
        --keyDownCount;
    isKeyDown = keyDownCount > 0;
}

bool Game::getIsKeyDown(int keyCode) const {
    return keyCodes.count(keyCode) != 0;
}

void Game::listenForKeys(const std::shared_ptr<platform::DisplayObject>& stage) {
    if (!stage)
        return;
    keyDownListener_ = platform::subscribeToKey(*stage, platform::KeyboardEvent::KEY_DOWN,
                                                [this](int keyCode) { onKeyDown(keyCode); });
    keyUpListener_ = platform::subscribeToKey(*stage, platform::KeyboardEvent::KEY_UP,
                                              [this](int keyCode) { onKeyUp(keyCode); });
}

void Game::playSound(const std::string& name, double volume) {
    if (hooks.playSound)
        hooks.playSound(name, volume);
}

// Returns null for a type it doesn't know, so the result needs a check.
std::shared_ptr<Player> Game::makePlayerOfType(const std::string& petType) const {
    if (petType == "cat")
        return std::make_shared<CatPlayer>();
    if (petType == "bunny")
        return std::make_shared<BunnyPlayer>();
    if (petType == "monkey")
        return std::make_shared<MonkeyPlayer>();
    if (petType == "bear")
        return std::make_shared<BearPlayer>();
    if (petType == "dog")
        return std::make_shared<DogPlayer>();
    if (petType == "chicken")
        return std::make_shared<ChickenPlayer>();
    if (petType == "croc")
        return std::make_shared<CrocPlayer>();
    return nullptr;
}

// currentPet counts from 1: with cat, dog and bear and a value of 1, this gives cat, and
// nextPetType, which uses the number as the index, gives dog. Past the end both give an empty
// string.
std::string Game::currentPetType() const {
    const auto& pets = Application::yourPetsArray;
    const auto index = static_cast<std::size_t>(std::max(0, currentPet - 1));
    return index < pets.size() ? pets[index] : std::string{};
}

std::string Game::nextPetType() const {
    const auto& pets = Application::yourPetsArray;
    const auto index = static_cast<std::size_t>(currentPet);
    return index < pets.size() ? pets[index] : std::string{};
}

bool Game::isLastPet() const {
    return currentPet >= static_cast<int>(Application::yourPetsArray.size());
}

bool Game::hasMultiplePets() const {
    return Application::yourPetsArray.size() > 1;
}

void Game::setPlayerAtDepth() {
    if (!currentPlayer || !underlay)
        return;
    // Moved in place, so the pet and its clips never leave the stage on the way.
    if (currentPlayer->parent() == this) {
        // Taking the pet out from below the underlay shifts the underlay down by one, hence the
        // minus 1: a pet at 2 with the underlay at 5 goes to 4, while a pet at 7 goes to 5 and
        // pushes the underlay to 6.
        const int below = getChildIndex(underlay.get());
        const int from = getChildIndex(currentPlayer.get());
        setChildIndex(currentPlayer, std::max(0, from < below ? below - 1 : below));
        return;
    }
    addChildAt(currentPlayer, std::max(0, getChildIndex(underlay.get())));
}

void Game::addWhiteFlash(double strength) {
    if (hooks.addWhiteFlash)
        hooks.addWhiteFlash(strength);
}

void Game::addRedFlash() {
    if (hooks.addRedFlash)
        hooks.addRedFlash();
}

void Game::dispose() {
    if (disposed_)
        return;
    // Set first, so nothing called below can resume the play.
    disposed_ = true;
    pause();
    // A respawn still waiting must not act on a play that has gone.
    if (respawnTimer_ && timers)
        timers->cancelTimer(respawnTimer_);
    respawnTimer_ = 0;
    touchListener_.reset();
    keyDownListener_.reset();
    keyUpListener_.reset();
    if (motionList) {
        // Another game may have put its own list here by now.
        if (GlobalServices::gameMotionList == motionList.get())
            GlobalServices::gameMotionList = nullptr;
        motionList->destroy();
    }
    if (juggler)
        juggler->clear();
    WorldLayer::dispose();
}

} // namespace game
