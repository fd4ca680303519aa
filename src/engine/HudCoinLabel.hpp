/*
 * Gives the shared counter label its coin icon, nothing more.
 */
#pragma once

#include "engine/HudCounterLabel.hpp"

namespace game {

class HudCoinLabel : public HudCounterLabel {
public:
    HudCoinLabel() : HudCounterLabel("coinIcon") {}
};

} // namespace game
