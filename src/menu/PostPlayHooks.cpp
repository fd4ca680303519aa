/*
 * Empties the three static makers, so pieces registered earlier are no longer built.
 */
#include "menu/PostPlayHooks.hpp"

namespace game {

void PostPlayHooks::reset() {
    createShopMenu = nullptr;
    createObjectivesCompleteMedal = nullptr;
    createBestScoreStars = nullptr;
}

} // namespace game
