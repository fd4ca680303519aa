#pragma once

#include "display/DefaultButton.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// A page arrow of the shop, pointing right unless mirrored; generous to fingers.
class ShopArrowButton : public DefaultButton {
public:
    explicit ShopArrowButton(bool mirrored = false);

    std::shared_ptr<platform::Image> icon;
};

} // namespace game
