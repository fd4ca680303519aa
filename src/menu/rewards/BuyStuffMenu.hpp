#pragma once

#include "display/ImageButton.hpp"
#include "global/BroadcastDispatcher.hpp"
#include "menu/MenuOverlay.hpp"
#include "menu/rewards/BuyCoinsInventoryLabel.hpp"
#include "menu/rewards/BuyCoinsProductsListContainer.hpp"
#include "menu/rewards/BuyPawTokensInventoryLabel.hpp"
#include "menu/widgets/BackControl.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/ListenerToken.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

class EarnCoinsContainer;

// The rewards screen, "The Stuff": rewarded-video offers for coins and paw tokens over
// the screen that opened it, with the wallet's totals kept current. It closes through
// the navigation stack only, and a video overlay opened from it closes with it. Build it
// with create().
class BuyStuffMenu : public platform::DisplayObjectContainer {
public:
    static std::shared_ptr<BuyStuffMenu> create();
    // The screen as a menu's opener takes it: the opener freezes the scene, pushes the
    // exit, adds the screen and takes its own content out.
    static MenuOverlay makeOverlay();
    // Every opener's steps over `content` (the screen on show): the scene freezes, the
    // exit goes on the navigation stack, the screen comes in and `content` leaves its
    // container until the screen has closed. Gives the closing step.
    static std::function<void()> open(const std::shared_ptr<platform::DisplayObject>& content);
    // Over a stopped play, without freezing: the exit on the stack removes the screen
    // and then runs `onClosed`. The exit leaves the stack with the screen.
    static std::shared_ptr<BuyStuffMenu>
    openOverGame(const std::shared_ptr<platform::DisplayObjectContainer>& host,
                 std::function<void()> onClosed);

    ~BuyStuffMenu() override;

    void animateIn();
    void animateOut(std::function<void()> onComplete = nullptr);
    void scrollToProduct(const std::string& id);
    void dispose() override;

    const std::optional<std::string>& getCurrentProduct() const { return currentProduct_; }
    // The overlay of the last tap, while it is open.
    std::shared_ptr<EarnCoinsContainer> getVideoOverlay() const { return videoOverlay_.lock(); }

    std::shared_ptr<BuyCoinsProductsListContainer> list;
    std::shared_ptr<BuyCoinsInventoryLabel> coinsLabel;
    std::shared_ptr<BuyPawTokensInventoryLabel> pawsLabel;
    // The desktop's way out, as the device's back key.
    std::shared_ptr<BackControl> backButton;

private:
    BuyStuffMenu();
    void build();
    void layoutLabels();
    void onProductTapped(const std::shared_ptr<StoreOptionLabel>& row);
    void onRewardEarned(const std::string& id);
    void closeVideoOverlay();

    std::optional<std::string> currentProduct_;
    std::weak_ptr<EarnCoinsContainer> videoOverlay_;
    platform::ListenerToken coinsListener_;
    platform::ListenerToken pawsListener_;
};

} // namespace game
