/*
 * Moves the pet through a play, one frame per `advanceTime` call, and swaps the clip shown for its
 * state. A frame first settles the looping sounds, then hands over to the boost, the closing
 * overlay, normal movement or the death sequence, and ends with the distance display. A step that
 * returns true ends the frame early. Movement works by probing single tiles around the feet, then
 * correcting the position. The state, the vertical speed and the overlay are shared with the boost
 * and death steps, which are methods of the same class.
 */
#include "engine/Player.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "engine/BoostOverlay.hpp"
#include "engine/Game.hpp"
#include "engine/PlayerCharacterBoostMovieClip.hpp"
#include "engine/PlayerCharacterFlyStartMovieClip.hpp"
#include "engine/PlayerCharacterMovieClip.hpp"
#include "engine/Tile.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "engine/constants/TileTypes.hpp"
#include "events/EventNames.hpp"

#include "platform/runtime/KeyCodes.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using States = PlayerCharacterStates;

// Slopes and spikes are not solid: they have their own handling in `move`.
bool isSolid(int code) {
    return code == TileTypes::GROUND || code == TileTypes::FLOOR;
}

// Push-outs repeat while their point is inside a solid cell; this bounds a pathological
// overlap without changing any reachable case of the shipped grids.
constexpr int MAX_PUSH_STEPS = 200;

} // namespace

Player::Player() {
    setPivot(36, 80);
}

Player::~Player() = default;

void Player::configureKind(int magnetLevel, int hatValue, int textureListId) {
    coinMagnet = magnetLevel;
    hat = std::make_shared<PlayerHat>(hatValue - 1);
    const Textures* frames = nullptr;
    if (Game* game = Game::instance)
        frames = game->texturesList->getTexture(textureListId);
    setTextures(frames ? *frames : Textures{});
    // The hat goes in before the first state is set; `setState` then inserts clips at index 0,
    // which keeps them beneath it.
    addChild(hat);
    setState(States::RUNNING);
}

void Player::setTextures(const Textures& frames) {
    // A short sequence is padded with blank pictures so every clip keeps its length.
    Textures pictures = frames;
    pictures.resize(std::max<std::size_t>(pictures.size(), SEQUENCE_LENGTH));
    hatFrames_ = Game::instance ? Game::instance->characterHatTransformFrames
                                : std::vector<platform::Matrix>{};
    Game* owner = Game::instance;
    // A clip from the hook wins; when the hook is missing or returns null, the built-in clip for
    // the state is made.
    auto make = [owner](int clipState,
                        Textures part) -> std::shared_ptr<IPlayerCharacterMovieClip> {
        if (owner && owner->hooks.makePlayerClip)
            if (auto clip = owner->hooks.makePlayerClip(clipState, part))
                return clip;
        switch (clipState) {
        case States::RUNNING:
        case States::SLIDING:
            return std::make_shared<PlayerCharacterMovieClip>(std::move(part), true);
        case States::FLY_START:
            return std::make_shared<PlayerCharacterFlyStartMovieClip>(std::move(part));
        case States::BOOST:
            return std::make_shared<PlayerCharacterBoostMovieClip>(std::move(part));
        case States::DEATH:
            return std::make_shared<PlayerCountingClip>(part.empty() ? nullptr : part.front());
        default:
            return std::make_shared<PlayerCharacterMovieClip>(std::move(part), false);
        }
    };
    // `order`, `slots` and `CLIP_FRAMES` are read with the same index, so a change to one needs
    // the same change in the others.
    static constexpr std::array<int, 6> order{States::RUNNING, States::FLY_START, States::FLY_END,
                                              States::SLIDING, States::BOOST,     States::LANDING};
    std::array<std::shared_ptr<IPlayerCharacterMovieClip>*, 6> slots{
        &runningClip, &flyStartClip, &flyEndClip, &slidingClip, &boostClip, &landingClip};
    std::size_t first = 0;
    // The lengths 15, 8, 10, 8, 24 and 14 make the clips start at pictures 0, 15, 23, 33, 41 and
    // 65, which leaves `first` at 79.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto length = static_cast<std::size_t>(CLIP_FRAMES[i]);
        Textures part(pictures.begin() + static_cast<std::ptrdiff_t>(first),
                      pictures.begin() + static_cast<std::ptrdiff_t>(first + length));
        *slots[i] = make(order[i], std::move(part));
        tieHat(*slots[i], first);
        first += length;
    }
    // The last of the 80 pictures, index 79, is the death picture. This clip is not tied to the
    // hat, since `setState` hides the hat on death.
    deathClip = make(States::DEATH, Textures{pictures[first]});
}

void Player::setFlamesPosition(double x, double y) {
    // The cast fails when a hook supplied another kind of take-off clip, and the call then does
    // nothing.
    if (auto* takeOff = dynamic_cast<PlayerCharacterFlyStartMovieClip*>(flyStartClip.get()))
        takeOff->setFlamesPosition(x, y);
}

void Player::tieHat(const std::shared_ptr<IPlayerCharacterMovieClip>& clip,
                    std::size_t firstFrame) {
    // The listener lives on the clip's own display, so a shared pointer captured here could keep
    // the clip alive through itself.
    std::weak_ptr<IPlayerCharacterMovieClip> weakClip = clip;
    clip->display()->addEventListener(
        EventNames::FRAME_UPDATE, [this, weakClip, firstFrame](platform::Event&) {
            auto tied = weakClip.lock();
            if (!tied || !hat)
                return;
            // Hat matrices are numbered over the whole sequence, not per clip: frame 3 of the
            // landing clip, which starts at 65, uses matrix 68. Past the end of the list the hat
            // keeps its last placement.
            const std::size_t index = firstFrame + static_cast<std::size_t>(tied->currentFrame());
            if (index < hatFrames_.size())
                hat->setTransformationMatrix(hatFrames_[index]);
            hat->setScale(1);
        });
}

std::shared_ptr<IPlayerCharacterMovieClip> Player::clipOf(int value) const {
    switch (value) {
    case States::RUNNING:
        return runningClip;
    case States::FLY_START:
        return flyStartClip;
    case States::FLY_END:
        return flyEndClip;
    case States::SLIDING:
        return slidingClip;
    case States::BOOST:
        return boostClip;
    case States::LANDING:
        return landingClip;
    case States::DEATH:
        return deathClip;
    default:
        return nullptr;
    }
}

void Player::setState(int value) {
    // Setting the current state again does not restart its clip, so the movement code can call
    // this every frame.
    if (value == state)
        return;
    state = value;
    if (currentClip)
        currentClip->display()->removeFromParent();
    // An unknown value leaves the state changed but no clip shown, which is why users of
    // `currentClip` test it first.
    currentClip = clipOf(value);
    if (!currentClip)
        return;
    currentClip->gotoAndPlay(value == States::SLIDING ? 1 : 0);
    if (value == States::DEATH && hat)
        hat->setVisible(false);
    currentClip->setTint(0xFFFFFF);
    // Places the hat for the new clip right away, through the listener of `tieHat`, instead of at
    // the next frame change.
    currentClip->sendFrameUpdate();
    addChildAt(currentClip->display(), 0);
}

int Player::checkTile(int rowOffset, int columnOffset) const {
    const Game* game = Game::instance;
    if (!game || game->tileList.empty())
        return TileTypes::EMPTY;
    // Rows are clamped to the grid, so a pet above or below it reads the nearest edge row, while
    // columns wrap around.
    const int row = std::clamp(static_cast<int>(std::trunc(y() / game->tileSize)) + rowOffset,
                               game->tileMinY, game->tileYCount - 1);
    int column =
        (static_cast<int>(std::trunc(x() / game->tileSize)) + columnOffset) % game->tileXCount;
    // The remainder keeps the sign of its left side: with 20 columns, column -3 stays -3 and
    // becomes 17 here.
    if (column < 0)
        column += game->tileXCount;
    return game->tileAt(row, column).type;
}

int Player::checkTilePixels(double yOffset, double xOffset) const {
    const Game* game = Game::instance;
    if (!game || game->tileList.empty())
        return TileTypes::EMPTY;
    // The offset is added before dividing, so a probe can cross into the next cell: with tiles of
    // 50 and y at 95, an offset of 10 reads row 2 while the feet are in row 1.
    const int row = std::clamp(static_cast<int>(std::trunc((y() + yOffset) / game->tileSize)),
                               game->tileMinY, game->tileYCount - 1);
    int column = static_cast<int>(std::trunc((x() + xOffset) / game->tileSize)) % game->tileXCount;
    if (column < 0)
        column += game->tileXCount;
    return game->tileAt(row, column).type;
}

void Player::advanceTime(double seconds) {
    Game* game = Game::instance;
    if (disposed_ || !game)
        return;
    // The death sequence removes the pet from its parent, which may drop the last other owner
    // while this method still runs.
    auto keepAlive = shared_from_this();
    ++slideTimer_;
    if (state == States::FLY_START) {
        // The flag takes the result of the start call, so a sound that did not start is tried
        // again on the next frame.
        if (!Application::loopJetPack)
            Application::loopJetPack = GameAudio::playSfxJetPack();
    } else if (Application::loopJetPack) {
        GameAudio::stopSfxJetPack();
        Application::loopJetPack = false;
    }
    if (state == States::SLIDING) {
        if (!Application::loopSlide)
            Application::loopSlide = GameAudio::playSfxSlide();
    } else if (Application::loopSlide) {
        GameAudio::stopSfxSlide();
        Application::loopSlide = false;
    }
    // Out of play the pet stands still, but the sound loops above have already been matched to its
    // state.
    if (!Application::inPlay)
        return;
    followLeavingOverlays(*game);
    if (currentClip)
        currentClip->advanceTime(seconds);
    // Returns true on the last frame of the boost. On earlier ones the overlay step and the
    // distance update below still run.
    if (!dead && boost > 0 && boostFrame(*game))
        return;
    if (currentOverlay_ && overlayFrame(*game))
        return;
    // After a boost the state stays BOOST until the overlay has gone, so gravity and input do not
    // act during that glide.
    if (state != States::BOOST && !dead && move(*game))
        return;
    // Stays false while the explosion plays. A pet killed in `move` ended its frame there, so its
    // explosion starts on the next one.
    if (dead && deathSequence(*game))
        return;
    updateDistance(*game);
}

// One frame of normal movement, returning true when the pet died in it. The position is changed
// first and the tiles are probed afterwards, so the push-outs near the end undo any overlap that
// the step created.
bool Player::move(Game& game) {
    const auto& hooks = game.hooks;
    // Slopes.
    if (state != States::SLIDING && checkTile(0, 0) == TileTypes::SLOPE) {
        setState(States::SLIDING);
        startBoostDistance_ = static_cast<int>(std::floor(x() / game.distanceSize));
        bonusTimer_ = 5;
        slideCounter_ = 0;
        grav_ = 0;
        const double size = game.tileSize;
        // Puts the feet on the diagonal of the cell, 5 units above it: with tiles of 50, x 120 and
        // y 130, the cell top is 100 and the pet is 20 into the cell, so y becomes 115.
        setY(std::floor(y() / size) * size + (x() - std::floor(x() / size) * size) - 5);
    }
    if (state == States::SLIDING) {
        if (slideTimer_ % 2 == 0 && hooks.spawnSlideParticle)
            hooks.spawnSlideParticle(x(), y());
        // Counting from 5 to below 0 takes six frames, so a bonus comes on every sixth frame of
        // sliding.
        if (--bonusTimer_ < 0) {
            bonusTimer_ = 5;
            ++slideCounter_;
            if (hooks.showSlideBonus)
                hooks.showSlideBonus(x(), y() - 20, slideCounter_);
            ++Application::slideDist;
        }
        // Equal steps in x and y follow the 45 degree slope.
        setPosition(x() + moveSpeed, y() + moveSpeed);
        // The slide ends on solid ground with no slope ahead or diagonally below. The running step
        // further down then also moves the pet in this same frame.
        if (isSolid(checkTile(0, 0)) && checkTile(1, 1) != TileTypes::SLOPE &&
            checkTile(0, 1) != TileTypes::SLOPE)
            setState(States::RUNNING);
    }
    // Drops the extra speed that `thrust` builds up on an empty tank.
    if (fuel > 0)
        moveFactor = 1;
    if (state == States::RUNNING || state == States::FLY_START || state == States::FLY_END ||
        state == States::LANDING) {
        setPosition(x() + moveSpeed * moveFactor, y() + grav_);
        grav_ += gravSpeed;
    }
    if (state == States::RUNNING || state == States::LANDING)
        Application::runDist += moveSpeed / game.distanceSize;

    const bool held = game.isTapDown || game.getIsKeyDown(platform::KeyCodes::SPACE);
    if (held) {
        if (thrust(game))
            return true;
    } else {
        // Thrust fades instead of stopping: from the full 1 it takes about ten frames without a
        // touch to reach 0.
        flySpeed = std::max(0.0, flySpeed - 0.1);
    }

    // Coming down from flight passes through LANDING. The exclusion of LANDING in the second
    // branch lets that clip play out before running resumes.
    if (isSolid(checkTile(0, 0))) {
        if (state == States::FLY_START || state == States::FLY_END) {
            setState(States::LANDING);
            if (hooks.playSound)
                hooks.playSound("sfx_goohit", 0.3);
        } else if (state != States::LANDING && state != States::SLIDING) {
            setState(States::RUNNING);
        }
    }
    // Looks 10 units below the feet, so stepping off an edge turns into falling unless the jetpack
    // is held.
    if (checkTilePixels(10, 0) == TileTypes::EMPTY && !game.isTapDown &&
        !game.getIsKeyDown(platform::KeyCodes::SPACE))
        setState(States::FLY_END);
    if (state == States::LANDING && landingClip && landingClip->isComplete())
        setState(States::RUNNING);
    // The pet may rise one tile above the top of the world, and loses its upward speed there.
    if (y() < -game.tileSize) {
        setY(-game.tileSize);
        grav_ = 0;
    }
    // Negative offsets lie above the feet, and each kind of spike is tested at its own height: 15,
    // 40 or 10 units up.
    if (checkTilePixels(-15, 0) == TileTypes::SPIKE_LEFT ||
        checkTilePixels(-40, 0) == TileTypes::SPIKE_UP ||
        checkTilePixels(-10, 0) == TileTypes::SPIKE_DOWN) {
        die(game, true);
        return true;
    }
    game.followCharacter = true;
    // Lifts the pet out of the floor one unit at a time. Clearing the vertical speed also keeps
    // gravity from adding up while it stands.
    for (int i = 0; i < MAX_PUSH_STEPS && isSolid(checkTilePixels(0, -10)); ++i) {
        setY(y() - 1);
        grav_ = 0;
    }
    // The same for a ceiling, probed 45 units above the feet: the pet is pushed down and its rise
    // ends.
    for (int i = 0; i < MAX_PUSH_STEPS && isSolid(checkTilePixels(-45, -10)); ++i) {
        setY(y() + 1);
        grav_ = 0;
    }
    // A wall ahead pushes the pet back, and the follow flag set above is cleared for this frame.
    for (int i = 0; i < MAX_PUSH_STEPS && isSolid(checkTilePixels(-5, 20)); ++i) {
        setX(x() - 1);
        game.followCharacter = false;
    }
    if (y() > game.boundsHeight + game.tileSize / 2) {
        setY(game.boundsHeight + game.tileSize / 2);
        die(game, false);
        return true;
    }
    // The left edge of the screen in world units, less half a tile: with the game at x -1000,
    // screen bounds starting at 0 and tiles of 50, the pet dies below x 975.
    if (x() < -game.x() + game.screenBounds.x - game.tileSize / 2) {
        die(game, false);
        return true;
    }
    return false;
}

bool Player::thrust(Game& game) {
    const auto& hooks = game.hooks;
    if (fuel > 0) {
        if (++smokeTimer_ % 4 == 0 && game.effectsEnabled && hooks.spawnSmokeParticle)
            hooks.spawnSmokeParticle(x(), y());
        // A fall is cancelled at the first touch, so the jetpack lifts at once instead of first
        // braking.
        if (grav_ > 0)
            grav_ = 0;
        flySpeed = std::min(flyMaxSpeed, flySpeed + flyAccel);
        // The limit is tested before the subtraction, so the speed can pass it by up to one step:
        // -7.9 with a thrust of 1 becomes -8.9.
        if (grav_ > -minGravity)
            grav_ -= flySpeed;
        setState(States::FLY_START);
        fuel -= 0.5;
        if (hooks.setFuelBarValue)
            hooks.setFuelBarValue(fuelRatio());
        // The flag makes the warning fire once for each drop to a fifth: a full tank of 100
        // reaches 20 after 160 held frames. Refuelling above that level arms it again.
        if (fuelRatio() <= 0.2 && !isFuelLow)
            onFuelLow(game);
        if (fuel <= 0 && !isFuelEmpty)
            onFuelEmpty(game);
        return false;
    }
    // An empty tank gives short hops, each needing a new touch.
    flySpeed = 0;
    // Closes a thirtieth of the gap to 1.3 per held frame, so the pet slowly gains speed: 1, then
    // 1.01, then about 1.02.
    moveFactor += (1.3 - moveFactor) / 30;
    // The first 14 counts of a press lift the pet. After that the hold is ended, and the sound and
    // bounce are tied to count 1 so they come once a press.
    if (game.pressTimer < 15) {
        if (game.pressTimer == 1) {
            if (hooks.playSound)
                hooks.playSound("sfx_noFuel", 2.5);
            if (hooks.bounceFuelEmptyMessage)
                hooks.bounceFuelEmptyMessage();
        }
        if (grav_ > 0)
            grav_ = 0;
        if (grav_ > -minGravity)
            grav_ -= jumpSpeed;
    } else {
        game.endHold();
    }
    setState(States::FLY_START);
    return false;
}

void Player::updateDistance(Game& game) {
    const double metres = std::floor(x() / game.distanceSize);
    Application::distance = metres;
    if (metres > game.levelMax)
        game.levelMax = metres;
    // In a best-distance game the maximum is held at the old best or above, even before the pet
    // has got that far.
    if (game.isBestDistanceGame && game.levelMax < game.bestDistance)
        game.levelMax = game.bestDistance;
    const int whole = static_cast<int>(metres);
    // The text is rebuilt when the whole metre changes, not on every frame.
    if (whole != lastDistance_ && game.hooks.setDistanceText)
        game.hooks.setDistanceText(std::to_string(whole) + "m");
    lastDistance_ = whole;
    if (game.hooks.updateTravelBar)
        game.hooks.updateTravelBar();
}

// Marks the pet dead and sends the overlay out; the explosion and the end of the game follow from
// `deathSequence` on later frames. The popup is shown for spikes but not for falls or the screen
// edge.
void Player::die(Game& game, bool spiked) {
    dead = true;
    if (spiked && game.hooks.showPopup)
        game.hooks.showPopup(GameHooks::Popup::Spiked, x() + 150, y());
    onDead();
}

void Player::onDead() {
    if (currentOverlay_)
        currentOverlay_->animateOut();
}

} // namespace game
