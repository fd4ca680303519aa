#pragma once

#include "engine/BackgroundScreen.hpp"
#include "interfaces/IMenuScreen.hpp"
#include "menu/MenuOverlay.hpp"
#include "menu/shop/ShopMenu.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

// The shop over another screen, on a dimming backdrop. Build it with ShopPopup::create().
class ShopPopup : public platform::DisplayObjectContainer {
public:
    static std::shared_ptr<ShopPopup> create(MenuHooksPtr hooks);
    // A new popup as an overlay for the pre-play screens' shop button.
    static MenuOverlay makeOverlay(MenuHooksPtr hooks);

    void animateIn(IMenuScreen::Completion onComplete = {});
    void animateOut(IMenuScreen::Completion onComplete = {});

    std::shared_ptr<BackgroundScreen> background;
    std::shared_ptr<ShopMenu> shop;
};

} // namespace game
