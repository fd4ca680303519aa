#pragma once

#include "display/ImageButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

// The shop's exchange of coins for one paw token a tap.
class BuyPawsTokenContainer : public platform::DisplayObjectContainer {
public:
    BuyPawsTokenContainer();

    // A "+1" takes the paw icon's place for about a second.
    void showBoughtMessage();

    std::shared_ptr<platform::Image> pawIcon;
    std::shared_ptr<ImageButton> buyButton;
    std::shared_ptr<platform::TextField> costTxt;
};

} // namespace game
