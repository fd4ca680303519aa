/*
 * Gives the sound and music names one spelling in code, so a mistyped constant fails to compile
 * where a mistyped string would not. The values are plain character pointers, so compare them by
 * content and not with ==.
 */
#pragma once

namespace game {

// Sound assets by name; each constant is spelled like its text.
struct SoundNames {
    static constexpr const char* sfx_slide = "sfx_slide";
    static constexpr const char* sfx_fly = "sfx_fly";
    static constexpr const char* sfx_boost = "sfx_boost";
    static constexpr const char* sfx_btnPress = "sfx_btnPress";
    static constexpr const char* sfx_buttonRollover = "sfx_buttonRollover";
    static constexpr const char* sfx_medal = "sfx_medal";
    static constexpr const char* sfx_cannon = "sfx_cannon";
    static constexpr const char* sfx_setPower = "sfx_setPower";
    static constexpr const char* sfx_chkchk = "sfx_chkchk";
    static constexpr const char* sfx_cannonFire = "sfx_cannonFire";
    static constexpr const char* sfx_bigLaser = "sfx_bigLaser";
    static constexpr const char* sfx_coin = "sfx_coin";
    static constexpr const char* sfx_fuelToken = "sfx_fuelToken";
    static constexpr const char* sfx_unlockPet = "sfx_unlockPet";
    static constexpr const char* sfx_crowd = "sfx_crowd";
    static constexpr const char* sfx_pawToken = "sfx_pawToken";
    // Rocket passes this name as a literal when its warning begins, so changing the text here does
    // not change that call.
    static constexpr const char* sfx_rocketWarning = "sfx_rocketWarning";
    static constexpr const char* sfx_pause = "sfx_pause";
    static constexpr const char* sfx_cash = "sfx_cash";
    static constexpr const char* sfx_denied = "sfx_denied";
    // Rocket also plays this sound, again by literal, when it counts a near miss.
    static constexpr const char* sfx_moneyDisplay = "sfx_moneyDisplay";
    static constexpr const char* sfx_scorePoint = "sfx_scorePoint";
    static constexpr const char* sfx_objectiveComplete = "sfx_objectiveComplete";
    static constexpr const char* sfx_fuelPickup = "sfx_fuelPickup";
    static constexpr const char* sfx_powerDown = "sfx_powerDown";
    static constexpr const char* sfx_lowFuelLoop = "sfx_lowFuelLoop";
    static constexpr const char* sfx_noFuel = "sfx_noFuel";
    static constexpr const char* sfx_lastPetWarning = "sfx_lastPetWarning";
    // Played by literal as a rocket goes from warning to flight.
    static constexpr const char* sfx_rocket = "sfx_rocket";
    static constexpr const char* sfx_goohit = "sfx_goohit";
    static constexpr const char* sfx_explosion = "sfx_explosion";

    // Music tracks: "music" followed by 0, 1 or 2 is the play's track.
    static constexpr const char* MENU_MUSIC = "menuMusic";
    // Not a full track name: the caller adds the digit, so 2 gives "music2".
    static constexpr const char* MUSIC_PREFIX = "music";
};

} // namespace game
