#pragma once

#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// Placement of one part in one timeline frame.
struct PartPose {
    double x = 0;
    double y = 0;
    double rotation = 0; // radians
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
};

struct Timeline {
    std::string name;
    int frameCount = 0;
    // part name -> one entry per frame, empty where the part is absent
    std::vector<std::pair<std::string, std::vector<std::optional<PartPose>>>> parts;
};

// Sizes of the cannon's part pictures (units) and the timelines that move them. Coordinates
// are those of the cannon's inner container (the play) or of the shop drawing.
class CannonRig {
public:
    static constexpr double BUILDING_WIDTH = 230, BUILDING_HEIGHT = 170;
    static constexpr double DOOR_WIDTH = 118, DOOR_HEIGHT = 22;
    static constexpr double ARM_WIDTH = 80, ARM_HEIGHT = 90;  // pivot (40, 73)
    static constexpr double PIN_WIDTH = 28, PIN_HEIGHT = 32;  // pivot bottom middle
    static constexpr double GUN_WIDTH = 270, GUN_HEIGHT = 80; // pivot (71, 40)

    static Timeline playRise();  // AnimationCannonAnimateIn
    static Timeline playFire();  // AnimationCannonAnimateOut
    static Timeline shopEnter(); // AnimationShopCannonAnimateIn
    static Timeline shopLeave(); // AnimationShopCannonAnimateOut
    static Timeline petHead();   // CharacterAnimationLoop
};

} // namespace assetgen
