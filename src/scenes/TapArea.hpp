#pragma once

#include "platform/display/Quad.hpp"

#include <functional>

namespace game {

// A plain rectangle that calls back when a touch on it ends: the least a stand-in
// screen needs for a button until the real screens replace it.
class TapArea : public platform::Quad {
public:
    TapArea(double width, double height, std::uint32_t color, std::function<void()> onTap);
    // Runs the tap as a touch ending on the area would.
    void tap();

private:
    std::function<void()> onTap_;
};

} // namespace game
