/*
 * Declares a display container that is at once a menu screen, with animated entry and exit, and an
 * animatable stepped through advanceTime(). The owner gets it from create(), hands in the retry
 * and shop callbacks, and drives it through the screen calls. The wallet figures it has counted to
 * are its own state, readable from outside, and listener tokens kept as members tie it to outside
 * events.
 */
#pragma once

#include "display/ImageButton.hpp"
#include "global/BroadcastDispatcher.hpp"
#include "interfaces/IMenuScreen.hpp"
#include "menu/MenuHooks.hpp"
#include "menu/postplay/GameResultLevelSelectMenu.hpp"
#include "menu/widgets/ShopButton.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"
#include "platform/display/TextField.hpp"

#include <functional>
#include <memory>

namespace game {

// The results of a play: distance and best, what the play collected, the wallet counting
// up to what it holds now, the planet panel, and the way on (retry or shop). Build it
// with create(); the post-play controller owns it.
class GameResultsMenu : public platform::DisplayObjectContainer,
                        public IMenuScreen,
                        public platform::Animatable {
public:
    static constexpr double INFO_WIDTH = 625;
    static constexpr double INFO_HEIGHT = 215;
    static constexpr int COUNT_UP_STEPS = 20;

    static std::shared_ptr<GameResultsMenu> create(MenuHooksPtr hooks);
    // A pass key: std::make_shared needs a public constructor, so that constructor asks for a
    // Token, whose own constructor is private and open to this class as a friend.
    class Token {
        friend class GameResultsMenu;
        Token() = default;
    };
    GameResultsMenu(Token, MenuHooksPtr hooks);

    // What the screen opens that other parts of the game build.
    const MenuHooksPtr menuHooks;
    ~GameResultsMenu() override;

    // A later call replaces the earlier callback. The menu keeps whatever the callback captures,
    // so capturing a shared_ptr to the menu itself would form a cycle that keeps it alive.
    void setRetryCallback(std::function<void()> callback) { retryCallback_ = std::move(callback); }
    void setShopCallback(std::function<void()> callback) { shopCallback_ = std::move(callback); }
    // Kept apart from the constructor, during which no shared_ptr owns the menu yet and
    // shared_from_this() cannot be used.
    void init();

    void animateIn(Completion onComplete = {}) override;
    void animateOut(Completion onComplete = {}) override;
    void removeFromParent(bool dispose = false) override;
    void dispose() override;
    // One step of the wallet count-up.
    void advanceTime(double seconds) override;

    void onRetry();
    void onShop();

    // Reads the menu's own running figure, which starts at 0, and not the wallet's balance.
    int shownCoins() const { return coinsShown_; }
    int shownPaws() const { return pawsShown_; }

    // The parts below are null until the menu assigns them, so code reaching in from outside must
    // not assume they exist right after construction.
    std::shared_ptr<ImageButton> retryButton;
    std::shared_ptr<ShopButton> shopButton;
    std::shared_ptr<platform::DisplayObjectContainer> distanceInfo;
    std::shared_ptr<platform::DisplayObjectContainer> detailsInfo;
    std::shared_ptr<platform::DisplayObjectContainer> inventoryInfo;
    std::shared_ptr<GameResultLevelSelectMenu> levelSelect;
    std::shared_ptr<platform::Image> infoBackground;

    std::shared_ptr<platform::TextField> distanceText;
    std::shared_ptr<platform::TextField> bestText;
    std::shared_ptr<platform::DisplayObjectContainer> bestBadge;
    std::shared_ptr<platform::TextField> coinBonusText;
    std::shared_ptr<platform::TextField> coinsTxt;
    std::shared_ptr<platform::TextField> pawsTxt;
    std::shared_ptr<platform::TextField> fuelTxt;
    std::shared_ptr<platform::TextField> slideTxt;
    std::shared_ptr<platform::TextField> boostTxt;
    std::shared_ptr<platform::TextField> walletCoinsTxt;
    std::shared_ptr<platform::TextField> walletPawsTxt;
    std::shared_ptr<platform::TextField> walletStarsTxt;

private:
    void build();
    void layout();
    void animateBestBadge();
    void stopListeningToKeys();
    void onCoinsChanged();
    void onPawsChanged();

    std::shared_ptr<platform::DisplayObjectContainer> infoPanel_;
    // Does not keep the hint alive: lock() it and test the result before use.
    std::weak_ptr<platform::DisplayObject> visitShopHint_;
    std::function<void()> shopCallback_;
    std::function<void()> retryCallback_;
    // One token per subscription, so that one can be let go while the others stay.
    platform::ListenerToken keyListener_;
    platform::ListenerToken coinsListener_;
    platform::ListenerToken pawsListener_;
    platform::ListenerToken addedListener_;
    platform::ListenerToken removedListener_;
    int coinsShown_ = 0;
    int pawsShown_ = 0;
    bool filled_ = false;
    // Allocated per menu, so its address differs from that of any other live menu's key.
    std::shared_ptr<int> exitKey_ = std::make_shared<int>(0);
};

} // namespace game
