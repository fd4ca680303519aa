#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

// The "+1" that pops up where the exchange's paw-token icon stands. Build it with
// std::make_shared.
class PawsBoughtMessageContainer : public platform::DisplayObjectContainer {
public:
    PawsBoughtMessageContainer();

    // Pops in, fades away, then removes and disposes itself.
    void animateIn();

    std::shared_ptr<platform::Image> icon;
    std::shared_ptr<platform::TextField> label;
};

} // namespace game
