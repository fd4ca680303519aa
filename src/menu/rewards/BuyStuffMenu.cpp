/*
 * Runs the screen where the player watches videos for rewards: a title, two totals and a list of
 * offers. A tapped offer opens a video overlay beside the screen; its completion changes the
 * inventory and saves, while change events refresh the totals. The screen must be made by
 * create(), since build() needs a shared_ptr to hand out weak ones. Closing goes through the
 * navigation stack, and dispose() drops the listeners, the motions and an overlay still open.
 */
#include "menu/rewards/BuyStuffMenu.hpp"

#include "Application.hpp"
#include "animation/easing/Back.hpp"
#include "animation/easing/Quadratic.hpp"
#include "constants/AdCampaignTagNames.hpp"
#include "constants/FontNames.hpp"
#include "constants/InAppProductIds.hpp"
#include "constants/TrackingNames.hpp"
#include "events/ApplicationEvent.hpp"
#include "global/Broadcaster.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/panels/PanelServices.hpp"
#include "menu/rewards/EarnCoinsContainer.hpp"
#include "menu/widgets/BackControl.hpp"
#include "menu/widgets/ScreenFlash.hpp"
#include "platform/display/TextField.hpp"
#include "scenes/FrozenSceneOverlay.hpp"
#include "utils/MotionUtil.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Tracker.hpp"

namespace game {
namespace {

constexpr double LIST_TOP = 75;
constexpr double LABEL_TOP = 25;
constexpr double COINS_IN_FROM_RIGHT = 10;
constexpr double PAWS_GAP = 15;

} // namespace

BuyStuffMenu::BuyStuffMenu()
    : list(std::make_shared<BuyCoinsProductsListContainer>()),
      coinsLabel(std::make_shared<BuyCoinsInventoryLabel>()),
      pawsLabel(std::make_shared<BuyPawTokensInventoryLabel>()), backButton(BackControl::create()) {
}

std::shared_ptr<BuyStuffMenu> BuyStuffMenu::create() {
    std::shared_ptr<BuyStuffMenu> menu(new BuyStuffMenu());
    menu->build();
    return menu;
}

void BuyStuffMenu::build() {
    const platform::Rectangle& bounds = getScreenBounds();
    // Added first, so it lies behind everything else.
    addChild(std::make_shared<platform::Quad>(800, 600, 0x000000));
    auto title = std::make_shared<platform::TextField>(300, 42, "The Stuff", FontNames::DARORIZU,
                                                       30, 0xFFFFFF);
    title->setHAlign(platform::HAlign::Left);
    title->setVAlign(platform::VAlign::Top);
    // Right of the back control where that shows.
    const double titleLeft = BackControl::SHOWN ? backButton->getHitArea().width : 10;
    title->setPosition(bounds.x + titleLeft, bounds.y + 18);
    title->setTouchable(false);
    addChild(title);
    list->setPosition(bounds.x, bounds.y + LIST_TOP);
    list->setScrollArea(bounds.width, bounds.height - LIST_TOP);
    addChild(list);
    addChild(pawsLabel);
    addChild(coinsLabel);
    coinsLabel->setValueText(std::to_string(Application::total_coins));
    pawsLabel->setValueText(std::to_string(Application::total_paws));
    // The labels are placed by their widths, so both texts have to be set before this.
    layoutLabels();
    addChild(backButton);
    backButton->placeInCorner(bounds);
    // The button does not close the screen itself; it triggers the latest entry of the stack, such
    // as the one openOverGame() adds.
    backButton->setOnTapped([] { NavigationStack::triggerLast(); });

    Tracker::sendPage(TrackingNames::SCREEN_GET_COINS);

    // The listeners and the list's handler hold the screen weakly, so none of them keeps it alive.
    std::weak_ptr<BuyStuffMenu> weak = std::static_pointer_cast<BuyStuffMenu>(shared_from_this());
    coinsListener_ =
        broadcaster().subscribe(ApplicationEvent::COINS_CHANGED, [weak](const ApplicationEvent&) {
            if (auto self = weak.lock()) {
                self->coinsLabel->setValueText(std::to_string(Application::total_coins));
                // A longer total widens its label, which would run past its right margin, so both
                // labels are placed again.
                self->layoutLabels();
            }
        });
    pawsListener_ = broadcaster().subscribe(
        ApplicationEvent::PAW_TOKENS_CHANGED, [weak](const ApplicationEvent&) {
            if (auto self = weak.lock()) {
                self->pawsLabel->setValueText(std::to_string(Application::total_paws));
                self->layoutLabels();
            }
        });

    list->setOnProductTapped([weak](const std::shared_ptr<StoreOptionLabel>& row) {
        if (auto self = weak.lock()) {
            self->onProductTapped(row);
        }
    });
    // Rows are built last, when the scroll area and the tap handler are set.
    list->invalidate();
}

BuyStuffMenu::~BuyStuffMenu() {
    // The qualified name states which version runs, as a destructor does not dispatch to a derived
    // class. After an earlier dispose() it returns at once.
    BuyStuffMenu::dispose();
}

// Places the labels from the right edge inwards, coins first because paws are measured from them.
// With bounds from 0 to 800, a coins label 100 wide goes to 800 - 10 - 100 = 690, and a paws label
// 80 wide to 690 - 15 - 80 = 595.
void BuyStuffMenu::layoutLabels() {
    const platform::Rectangle& bounds = getScreenBounds();
    coinsLabel->setPosition(bounds.x + bounds.width - COINS_IN_FROM_RIGHT - coinsLabel->width(),
                            bounds.y + LABEL_TOP);
    pawsLabel->setPosition(coinsLabel->x() - PAWS_GAP - pawsLabel->width(), bounds.y + LABEL_TOP);
}

void BuyStuffMenu::animateIn() {
    // Starts 500 units down and slides up to 0.
    setY(500);
    addMotion(MotionUtil::getSlideY(shared_from_this(), 0, 0.4, &Quadratic::easeOut));
}

void BuyStuffMenu::animateOut(std::function<void()> onComplete) {
    // The video was asked for from this screen: nobody waits for it once the screen goes.
    closeVideoOverlay();
    auto slide = MotionUtil::getSlideY(shared_from_this(), 500, 0.3, &Back::easeIn);
    // The slide leaves the screen attached; removing it is up to the callback, which may be empty.
    slide->setOnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
    addMotion(slide);
}

void BuyStuffMenu::scrollToProduct(const std::string& id) {
    // Remembered even when the list has no such row.
    currentProduct_ = id;
    if (!list->getObject(id)) {
        return;
    }
    list->scrollToItem(id);
    // Goes through all rows, so a highlight from an earlier call is switched off.
    for (const auto& row : list->getRows()) {
        row->setHighlightEnabled(row->name() == id);
    }
}

void BuyStuffMenu::onProductTapped(const std::shared_ptr<StoreOptionLabel>& row) {
    if (!row->data) {
        return;
    }
    const std::string id = row->data->id;
    std::string tag;
    if (id == InAppProductIds::EARN_COINS) {
        tag = AdCampaignTagNames::REWARD_COINS;
    } else if (id == InAppProductIds::EARN_PAWS) {
        tag = AdCampaignTagNames::REWARD_PAWS;
    } else {
        return;
    }
    // The overlay is added to this screen's parent, so a detached screen cannot show one.
    if (!PanelServices::isRewardedVideoSupported() || !parent()) {
        return;
    }
    auto overlay = EarnCoinsContainer::create(tag);
    std::weak_ptr<BuyStuffMenu> weak = std::static_pointer_cast<BuyStuffMenu>(shared_from_this());
    // The id is copied and the reward is applied and saved before the screen is looked at, so the
    // player gets it even if the screen has gone. Only the flash needs a live, attached screen.
    overlay->setCompleteCallback([weak, id] {
        Application::applyProductToInventory(id);
        Application::saveAll();
        auto self = weak.lock();
        if (self && !self->isDisposed() && self->parent()) {
            auto flash = std::make_shared<ScreenFlash>();
            flash->setAlpha(1);
            self->parent()->addChild(flash);
            flash->animateOut(0.2);
        }
    });
    overlay->animateIn();
    // A sibling above the screen, not a child: it does not slide with the screen, and disposing
    // the screen does not take it down, which is why closeVideoOverlay() exists.
    parent()->addChild(overlay);
    videoOverlay_ = overlay;
}

void BuyStuffMenu::closeVideoOverlay() {
    if (const auto overlay = videoOverlay_.lock()) {
        // Forgotten before it animates out, so a further call, as when dispose() follows
        // animateOut(), does not close it twice.
        videoOverlay_.reset();
        overlay->animateOut();
    }
}

void BuyStuffMenu::dispose() {
    if (isDisposed()) {
        return;
    }
    closeVideoOverlay();
    coinsListener_.reset();
    pawsListener_.reset();
    // Keyed by the plain pointer, because this also runs from the destructor, where
    // shared_from_this() would throw.
    removeMotionObject(MotionKey(this));
    DisplayObjectContainer::dispose();
}

MenuOverlay BuyStuffMenu::makeOverlay() {
    return MenuOverlay::forScreen(create());
}

std::function<void()> BuyStuffMenu::open(const std::shared_ptr<platform::DisplayObject>& content) {
    // Each call builds a new screen, and the overlay carries its view and both animations.
    const MenuOverlay overlay = makeOverlay();
    return FrozenSceneOverlay::open(overlay.view, content, overlay.animateIn, overlay.animateOut);
}

// Opens the screen over a running game and registers how it closes. onClosed runs when the stack
// entry fires, either after the slide out or at once if the screen has already gone, so the host
// is told in both cases.
std::shared_ptr<BuyStuffMenu>
BuyStuffMenu::openOverGame(const std::shared_ptr<platform::DisplayObjectContainer>& host,
                           std::function<void()> onClosed) {
    auto menu = create();
    std::weak_ptr<BuyStuffMenu> weak = menu;
    // Held weakly, so the stack entry does not keep the screen alive.
    NavigationStack::addEventFor(*menu, [weak, onClosed = std::move(onClosed)] {
        auto self = weak.lock();
        if (!self || self->isDisposed()) {
            if (onClosed) {
                onClosed();
            }
            return;
        }
        self->animateOut([weak, onClosed] {
            if (auto closing = weak.lock()) {
                // Removed only once the slide has ended, and before onClosed, which therefore
                // finds the screen off the display.
                closing->removeFromParent(true);
            }
            if (onClosed) {
                onClosed();
            }
        });
    });
    // Called before the screen is attached, so it joins the host already at its lowered start and
    // never shows at its final place first.
    menu->animateIn();
    // Without a host the menu is returned unattached.
    if (host) {
        host->addChild(menu);
    }
    return menu;
}

} // namespace game
