#pragma once

#include "display/DefaultButton.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// A page arrow of the shop, pointing right unless mirrored; generous to fingers.
class ShopArrowButton : public DefaultButton {
public:
    explicit ShopArrowButton(bool mirrored = false);

    // Stops the hit area at `edge`, an x in the parent's units, on the side the arrow
    // points away from, where the pages are: a tap on the page's edge is the page's.
    void stopHitAreaAt(double edge);

    std::shared_ptr<platform::Image> icon;

private:
    bool mirrored_;
};

} // namespace game
