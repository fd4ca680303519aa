#pragma once

#include "utils/HookCheck.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class Texture;
} // namespace platform

namespace game {

class BoostOverlay;
class IPlayerCharacterMovieClip;
class Player;

// The objects of a play that other parts of the game build (pickups, rockets, HUD,
// messages, particles, flashes, the end of a play). The game, the pet and the pieces of
// the play call them at the moments the play needs them. The game scene's wiring fills
// every one and checks them before the play starts; unit tests of one class fill the few
// they need, and an empty hook is skipped there.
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
    // A rocket's hit puts its word under the other words; the pet's own explosion on top.
    enum class Popup { Spiked, Exploded, FuelTanksCooled, RocketExploded };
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
    std::function<void(const std::string& text)> setCoinsText;
    std::function<void(const std::string& text)> setPawsText;
    // The travel bar's current target label takes its passed look.
    std::function<void()> setTravelTargetPassed;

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

    // Helps that pause the play while they show; each sets its seen flag once shown.
    std::function<void()> showPawTokensInstruction;
    std::function<void()> showStageGoalPassedInstruction;
    // The near-miss pop-up, in world coordinates, on top of the overlay layer.
    std::function<void(double x, double y)> showNearMiss;

    // The pet's clip of a state from its pictures (flames, boost fire, explosion); the
    // plain frame clips when empty or when it gives none.
    std::function<std::shared_ptr<IPlayerCharacterMovieClip>(
        int state, std::vector<std::shared_ptr<platform::Texture>> frames)>
        makePlayerClip;

    // The end of a play: the continue offer (the game is already off the frame clock) or
    // the tally. Without a tally hook the game just stops.
    std::function<void()> showContinueOffer;
    std::function<void()> showResults;

    template <class Visit> void forEachHook(Visit&& visit) const {
        static_assert(holdsHooks<GameHooks>(40), "list every hook below");
        constexpr auto R = HookNeed::Required;
        visit("placeCoin", placeCoin, R);
        visit("placeFuelToken", placeFuelToken, R);
        visit("placeBoostToken", placeBoostToken, R);
        visit("placePawToken", placePawToken, R);
        visit("placeRocket", placeRocket, R);
        visit("makeCannon", makeCannon, R);
        visit("resetHud", resetHud, R);
        visit("setUpGoalMarkers", setUpGoalMarkers, R);
        visit("addWhiteFlash", addWhiteFlash, R);
        visit("addRedFlash", addRedFlash, R);
        visit("showStartMessage", showStartMessage, R);
        visit("showFuelLowMessage", showFuelLowMessage, R);
        visit("showFuelEmptyMessage", showFuelEmptyMessage, R);
        visit("showExplodingMessage", showExplodingMessage, R);
        visit("showInstruction", showInstruction, R);
        visit("showPopup", showPopup, R);
        visit("showSlideBonus", showSlideBonus, R);
        visit("makeBoostOverlay", makeBoostOverlay, R);
        visit("spawnSlideParticle", spawnSlideParticle, R);
        visit("spawnSmokeParticle", spawnSmokeParticle, R);
        visit("setFuelBarValue", setFuelBarValue, R);
        visit("setDistanceText", setDistanceText, R);
        visit("updateTravelBar", updateTravelBar, R);
        visit("bounceFuelEmptyMessage", bounceFuelEmptyMessage, R);
        visit("setCoinsText", setCoinsText, R);
        visit("setPawsText", setPawsText, R);
        visit("setTravelTargetPassed", setTravelTargetPassed, R);
        visit("playSound", playSound, R);
        visit("playMusic", playMusic, R);
        visit("refreshPetsInfo", refreshPetsInfo, R);
        visit("showNextPetOption", showNextPetOption, R);
        visit("showLastPetMessage", showLastPetMessage, R);
        visit("showPetOverlay", showPetOverlay, R);
        visit("addBonusGoal", addBonusGoal, R);
        visit("showPawTokensInstruction", showPawTokensInstruction, R);
        visit("showStageGoalPassedInstruction", showStageGoalPassedInstruction, R);
        visit("showNearMiss", showNearMiss, R);
        visit("makePlayerClip", makePlayerClip, HookNeed::Optional);
        visit("showContinueOffer", showContinueOffer, R);
        visit("showResults", showResults, R);
    }
};

} // namespace game
