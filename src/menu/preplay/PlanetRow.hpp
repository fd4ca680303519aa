#pragma once

#include <array>
#include <memory>
#include <string>

namespace game {

class NewPlanetMessage;
class ObjectiveProgressData;
class PlanetButton;

// The one rule by which a row of four planet buttons and the three badges under planets
// 2 to 4 follow the player's state, and the per-planet values it reads.
class PlanetRow {
public:
    static constexpr int PLANET_COUNT = 4;
    using Buttons = std::array<std::shared_ptr<PlanetButton>, PLANET_COUNT>;
    // Badge i belongs to planet i + 2.
    using Badges = std::array<std::shared_ptr<NewPlanetMessage>, PLANET_COUNT - 1>;

    static void refresh(const Buttons& planets, const Badges& badges);

    static bool isPlanetOpen(int planet);
    static void setPlanetOpen(int planet);
    static int planetCost(int planet);
    // None for a planet outside 1 to 4 or a profile without its set.
    static std::shared_ptr<ObjectiveProgressData> planetObjectives(int planet);
    // A distance as whole metres, "1200m".
    static std::string metres(double distance);
};

} // namespace game
