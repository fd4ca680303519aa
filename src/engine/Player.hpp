#pragma once

#include "engine/IPlayerCharacterMovieClip.hpp"
#include "engine/PlayerHat.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Texture.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BoostOverlay;
class Game;

// The pet in play. Its position is the point at its feet; the game calls advanceTime as
// the last step of every frame of the play. The kinds only configure art, hat and magnet.
class Player : public platform::DisplayObjectContainer {
public:
    // Frames of the clips, cut in this order from the pet's 80-picture sequence.
    static constexpr std::array<int, 6> CLIP_FRAMES{15, 8, 10, 8, 24, 14};
    static constexpr int SEQUENCE_LENGTH = 80;

    using Textures = std::vector<std::shared_ptr<platform::Texture>>;

    Player();
    ~Player() override;

    void setTextures(const std::vector<std::shared_ptr<platform::Texture>>& frames);
    void setState(int value);
    void advanceTime(double seconds);

    // Fuel and boosts.
    void giveFuel(int quarters);
    void giveBoost(const std::string& boostType, int frames, bool fromCannon);
    void explode();
    // The overlays of a pet leaving play, still shown or on their way out: the pet taking
    // over ends them and removes each once its exit has played.
    std::vector<std::shared_ptr<BoostOverlay>> releaseOverlays();
    void takeOverOverlays(std::vector<std::shared_ptr<BoostOverlay>> overlays);

    void dispose() override;

    // Tile probes: the code of one ring cell, by cells or by units from the feet.
    int checkTile(int rowOffset, int columnOffset) const;
    int checkTilePixels(double yOffset, double xOffset) const;

    int state = 0;
    double moveSpeed = 5;
    double moveFactor = 1;
    double gravSpeed = 0.5;
    double flyAccel = 0.18;
    double flyMaxSpeed = 1;
    double flySpeed = 0;
    double minGravity = 8;
    double jumpSpeed = 0.8;
    int coinMagnet = 0;
    double fuel = 0;
    double totalFuel = 0;
    bool dead = false;
    int boost = 0;
    bool isFuelLow = false;
    bool isFuelEmpty = false;
    std::shared_ptr<PlayerHat> hat;
    std::shared_ptr<IPlayerCharacterMovieClip> currentClip;

    // Vertical speed, positive downwards; read by tests and the camera's users.
    double verticalSpeed() const { return grav_; }
    const std::shared_ptr<BoostOverlay>& overlay() const { return currentOverlay_; }
    const std::vector<std::shared_ptr<BoostOverlay>>& leavingOverlays() const {
        return leavingOverlays_;
    }

protected:
    // The common set-up of a kind, in the kind's constructor.
    // `hatValue` is the stored value, the hat number + 1.
    void configureKind(int magnetLevel, int hatValue, int textureListId);
    // Moves the take-off clip's jetpack flames, in the pet's coordinates.
    void setFlamesPosition(double x, double y);

    std::shared_ptr<IPlayerCharacterMovieClip> runningClip, flyStartClip, flyEndClip, slidingClip,
        boostClip, landingClip, deathClip;

private:
    std::shared_ptr<IPlayerCharacterMovieClip> clipOf(int value) const;
    void tieHat(const std::shared_ptr<IPlayerCharacterMovieClip>& clip, std::size_t firstFrame);
    bool boostFrame(Game& game);
    bool overlayFrame(Game& game);
    bool move(Game& game);
    bool thrust(Game& game);
    bool deathSequence(Game& game);
    void updateDistance(Game& game);
    void onFuelLow(Game& game);
    void onFuelEmpty(Game& game);
    void refreshFuelState(Game& game);
    // Fuel over the tank; 0 for a pet without a tank.
    double fuelRatio() const { return totalFuel > 0 ? fuel / totalFuel : 0; }
    void onDead();
    // Starts the exit of an overlay the pet no longer boosts under; it goes once out.
    void retireOverlay(std::shared_ptr<BoostOverlay> overlay);
    void followLeavingOverlays(Game& game);
    void die(Game& game, bool spiked);

    double grav_ = 0;
    std::shared_ptr<BoostOverlay> currentOverlay_;
    std::vector<std::shared_ptr<BoostOverlay>> leavingOverlays_;
    int startBoostDistance_ = 0;
    int slowSpeed_ = 0;
    int bonusTimer_ = 0;
    int slideCounter_ = 0;
    int smokeTimer_ = 0;
    int slideTimer_ = 0;
    int lastDistance_ = 0;
    std::vector<platform::Matrix> hatFrames_;
    bool disposed_ = false;
};

} // namespace game
