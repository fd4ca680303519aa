#pragma once

#include "menu/preplay/DistanceLabel.hpp"

namespace game {

// "To Pass Level": the first target of the chosen sub-level not yet passed.
class DistanceTargetLabel : public DistanceLabel {
public:
    DistanceTargetLabel();

protected:
    double readDistance() const override;
};

} // namespace game
