/*
 * A counter label that shows the paw token icon.
 */
#pragma once

#include "engine/HudCounterLabel.hpp"

namespace game {

class HudPawTokenLabel : public HudCounterLabel {
public:
    HudPawTokenLabel() : HudCounterLabel("pawTokenIcon") {}
};

} // namespace game
