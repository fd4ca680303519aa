#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace game {

class BoostOverlay;
class Player;

// The objects of a play that other parts of the game build (pickups, rockets, HUD,
// messages, particles, flashes, the end of a play). The game and the pet call them at
// the moments the play needs them; an empty hook is skipped. The defaults that make
// sense without them are filled in by the game's constructor.
struct GameHooks {
    // Spawns, in world coordinates. The game has already checked the pet.
    std::function<void(double x, double y)> placeCoin;
    std::function<void(double x, double y)> placeFuelToken;
    std::function<void(double x, double y)> placeBoostToken;
    std::function<void(double x, double y)> placePawToken;
    // Screen coordinates of the non-scrolling rocket layer.
    std::function<void(bool blue, double x, double y)> placeRocket;

    // Set-up of a play: the cannon (named "cannon", put above the tiles; the camera starts
    // at its position), the HUD's first read-outs, and the markers of the distance goal.
    std::function<std::shared_ptr<platform::DisplayObject>()> makeCannon;
    std::function<void()> resetHud;
    std::function<void()> setUpGoalMarkers;

    // Flashes on top of the game scene.
    std::function<void(double strength)> addWhiteFlash;
    std::function<void()> addRedFlash;

    // The play's messages.
    std::function<void()> showStartMessage;
    std::function<void()> showFuelLowMessage;
    std::function<void()> showFuelEmptyMessage;
    std::function<void(Player&)> showExplodingMessage;
    enum class Instruction { Controls, Fuel, SwapPets };
    std::function<void(Instruction)> showInstruction;
    enum class Popup { Spiked, Exploded, FuelTanksCooled };
    std::function<void(Popup, double x, double y)> showPopup;
    std::function<void(double x, double y, int count)> showSlideBonus;
    // The overlay of a boost word ("smallBoost", "megaBoost"); when empty, an
    // overlay with nothing to show whose exit lasts 0.3 s.
    std::function<std::shared_ptr<BoostOverlay>(const std::string& word)> makeBoostOverlay;

    // Particles from the pool, placed at the pet's feet.
    std::function<void(double x, double y)> spawnSlideParticle;
    std::function<void(double x, double y)> spawnSmokeParticle;

    // HUD read-outs.
    std::function<void(double ratio)> setFuelBarValue;
    std::function<void(const std::string& text)> setDistanceText;
    std::function<void()> updateTravelBar;
    std::function<void()> bounceFuelEmptyMessage;

    // Sound effects by name and volume, and music tracks by name.
    std::function<void(const std::string& name, double volume)> playSound;
    std::function<void(const std::string& track)> playMusic;

    // The pet roster.
    std::function<void()> refreshPetsInfo;
    // The next-pet button with the picture of that pet word; a tap calls onPlayNextPet.
    std::function<void(const std::string& nextPetType)> showNextPetOption;
    std::function<void()> showLastPetMessage;
    // The overlay of a pet swapped in (none is asked for the cat).
    std::function<void(const std::string& petType)> showPetOverlay;

    // Distance goals: a bonus-goal marker at the bottom of the overlay layer and its
    // label on the HUD's travel bar.
    std::function<void(double levelTarget)> addBonusGoal;

    // The end of a play: the continue offer (the game is already off the frame clock) or
    // the tally. Without a tally hook the game just stops.
    std::function<void()> showContinueOffer;
    std::function<void()> showResults;
};

} // namespace game
