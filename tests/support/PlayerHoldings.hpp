#pragma once

#include "Application.hpp"

#include <string>
#include <vector>

namespace testsupport {

// What a purchase, a reward or a choice in the menus changes of the profile: the wallet,
// the pets, their upgrades and hats, the cannon and the chosen sub-level. Two snapshots
// that differ tell that something was bought, granted or chosen in between.
struct PlayerHoldings {
    int coins = 0;
    int paws = 0;
    int lives = 0;
    int cannon = 0;
    unsigned subLevel = 0;
    std::vector<bool> petsOwned;
    std::vector<int> petLevels; // rocket fuel and coin magnet of each pet
    std::vector<int> hatsWorn;
    std::vector<int> hatsOwned;

    static PlayerHoldings now() {
        using game::Application;
        PlayerHoldings h;
        h.coins = Application::total_coins;
        h.paws = Application::total_paws;
        h.lives = Application::lockedLives;
        h.cannon = Application::cannon;
        h.subLevel = Application::currentSubLevel;
        for (const std::string& pet : Application::petsArray) {
            const auto members = Application::petMembers(pet);
            h.petsOwned.push_back(members.owned && *members.owned);
            h.petLevels.push_back(members.rocketFuel ? *members.rocketFuel : -1);
            h.petLevels.push_back(members.coinMagnet ? *members.coinMagnet : -1);
            h.hatsWorn.push_back(members.hat ? *members.hat : -1);
        }
        h.hatsOwned = Application::hat_ul;
        return h;
    }
    bool operator==(const PlayerHoldings&) const = default;

    // The first thing that differs, for a failure message.
    std::string differenceFrom(const PlayerHoldings& before) const {
        if (coins != before.coins) {
            return "coins " + std::to_string(before.coins) + " -> " + std::to_string(coins);
        }
        if (paws != before.paws) {
            return "paw tokens " + std::to_string(before.paws) + " -> " + std::to_string(paws);
        }
        if (lives != before.lives) {
            return "lives " + std::to_string(before.lives) + " -> " + std::to_string(lives);
        }
        if (cannon != before.cannon) {
            return "cannon level " + std::to_string(before.cannon) + " -> " +
                   std::to_string(cannon);
        }
        if (subLevel != before.subLevel) {
            return "sub-level " + std::to_string(before.subLevel) + " -> " +
                   std::to_string(subLevel);
        }
        if (petsOwned != before.petsOwned) {
            return "the pets owned";
        }
        if (petLevels != before.petLevels) {
            return "a pet's upgrades";
        }
        if (hatsWorn != before.hatsWorn) {
            return "a pet's hat";
        }
        if (hatsOwned != before.hatsOwned) {
            return "the hats owned";
        }
        return "";
    }
};

} // namespace testsupport
