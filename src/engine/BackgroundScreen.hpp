#pragma once

#include "platform/display/Quad.hpp"

namespace game {

// The dimming backdrop behind panels: black over the whole design stage. It takes the
// touches meant for what lies beneath. Build it with std::make_shared.
class BackgroundScreen : public platform::Quad {
public:
    BackgroundScreen();
};

} // namespace game
