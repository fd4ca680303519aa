#pragma once

#include "menu/preplay/DistanceLabel.hpp"

namespace game {

// "Best Distance": the best distance reached on the chosen sub-level.
class BestDistanceLabel : public DistanceLabel {
public:
    BestDistanceLabel();

protected:
    double readDistance() const override;
};

} // namespace game
