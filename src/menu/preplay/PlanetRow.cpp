/*
 * Maps the player's saved planet values onto a row of buttons and badges. The small accessors go
 * through Application::planetMembers(), whose pointers may be null, and turn a missing value into
 * closed, zero or none. refresh() makes two passes: the first sets state, selection and badge
 * visibility, the second fills in texts according to the states just set.
 */
#include "menu/preplay/PlanetRow.hpp"

#include "Application.hpp"
#include "menu/preplay/NewPlanetMessage.hpp"
#include "menu/preplay/PlanetButton.hpp"

#include <cmath>

namespace game {

bool PlanetRow::isPlanetOpen(int planet) {
    const bool* open = Application::planetMembers(planet).open;
    return open && *open;
}

// Does nothing for a planet that has no open flag.
void PlanetRow::setPlanetOpen(int planet) {
    if (bool* open = Application::planetMembers(planet).open)
        *open = true;
}

int PlanetRow::planetCost(int planet) {
    const int* cost = Application::planetMembers(planet).cost;
    return cost ? *cost : 0;
}

// Two levels can be empty: the pointer to the set, and the shared pointer it leads to. Callers
// have to check the result.
std::shared_ptr<ObjectiveProgressData> PlanetRow::planetObjectives(int planet) {
    auto* set = Application::planetMembers(planet).objectives;
    return set ? *set : nullptr;
}

std::string PlanetRow::metres(double distance) {
    // Rounds to the nearest metre with halves away from zero, so 1199.5 becomes "1200m".
    return std::to_string(static_cast<long long>(std::llround(distance))) + "m";
}

void PlanetRow::refresh(const Buttons& planets, const Badges& badges) {
    for (int n = 1; n <= PLANET_COUNT; ++n) {
        const auto& button = planets[n - 1];
        // Planet 1 has no badge, so the lookup starts at n = 2 with index 0; planet 4 uses index
        // 2.
        const auto& badge = n >= 2 ? badges[n - 2] : nullptr;
        // A row may have empty slots; an empty button slot also leaves its badge untouched.
        if (!button) {
            continue;
        }
        if (isPlanetOpen(n)) {
            button->setState(Application::getAllLevelTargetDistanceCompleted(n)
                                 ? PlanetButton::STATE_ALL_PASSED
                                 : PlanetButton::STATE_TARGETS_LEFT);
            // Comes after setState(), because a change of state puts the icon back to the
            // unselected scale, which a new selection then raises to 1.
            button->setSelected(Application::selectedLevel == static_cast<std::uint32_t>(n));
            if (badge) {
                badge->setVisible(false);
            }
        } else {
            button->setState(PlanetButton::STATE_LOCKED);
            if (badge) {
                // The price itself is enough: with a cost of 30, the badge shows from 30 paws on.
                badge->setVisible(Application::total_paws >= planetCost(n));
            }
        }
    }
    for (int n = 1; n <= PLANET_COUNT; ++n) {
        const auto& button = planets[n - 1];
        if (!button) {
            continue;
        }
        // Reads the state set in the first pass. An open planet with targets left shows its
        // distance instead, so its objectives text isn't updated.
        if (button->getState() == PlanetButton::STATE_ALL_PASSED ||
            button->getState() == PlanetButton::STATE_LOCKED) {
            const auto objectives = planetObjectives(n);
            // A planet without an objectives set reads "0 / 0".
            const int done = objectives ? objectives->completedCount() : 0;
            const int total = objectives ? objectives->challengeTotal() : 0;
            button->setObjectivesText(std::to_string(done) + " / " + std::to_string(total));
        }
        // Cost and distance are written in every state, so the label is up to date whichever
        // layout shows it.
        button->setCostText(std::to_string(planetCost(n)));
        button->setDistanceText(metres(Application::getLevelDistanceTarget(n)));
    }
}

} // namespace game
