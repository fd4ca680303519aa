/*
 * Turns a fixed table of offers into rows with separator lines, laid over a background as large as
 * the scroll area. invalidate() throws away the old rows and builds new ones, reading the player's
 * lives as it goes, and the base class then finishes with the summed content height. Taps pass
 * from a row's button to the one handler set by the owner.
 */
#include "menu/rewards/BuyCoinsProductsListContainer.hpp"

#include "Application.hpp"
#include "constants/InAppProductIds.hpp"
#include "global/CallHandler.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"

namespace game {
namespace {

constexpr std::uint32_t SEPARATOR_GREY = 0x333333;
constexpr std::uint32_t LIST_BACKGROUND = 0x111111;

} // namespace

const std::vector<BuyCoinsProductsListContainer::Offer>& BuyCoinsProductsListContainer::offers() {
    // Built on the first call and kept for the whole run, so references to the offers stay valid.
    static const std::vector<Offer> table{
        {AppProductData(InAppProductIds::EARN_COINS, "Earn Coins",
                        "Watch an advert earn 500 coins.", "$", 0, "FREE"),
         "storeCoinPack1"},
        {AppProductData(InAppProductIds::EARN_PAWS, "Earn Paws",
                        "Watch an advert earn 2 paw tokens.", "$", 0, "FREE"),
         "storePawToken"},
        {AppProductData(InAppProductIds::EARN_LIVES, "Earn Lives", "Watch an advert earn 4 lives.",
                        "$", 0, "FREE"),
         "storeEarnExtraLife"},
    };
    return table;
}

BuyCoinsProductsListContainer::BuyCoinsProductsListContainer()
    : backgroundQuad_(std::make_shared<platform::Quad>(1, 1, LIST_BACKGROUND)) {
    // Index 0 puts the background behind the list's other children. It stays 1 by 1 until
    // setScrollArea() gives it a size.
    addChildAt(backgroundQuad_, 0);
}

void BuyCoinsProductsListContainer::setScrollArea(double width, double height) {
    ScrollableListContainer::setScrollArea(width, height);
    backgroundQuad_->setWidth(width);
    backgroundQuad_->setHeight(height);
}

void BuyCoinsProductsListContainer::invalidate() {
    for (const auto& row : rows_) {
        row->removeFromParent(true);
    }
    rows_.clear();
    // Clears the separators, which are not tracked in rows_. Without this and the height reset, a
    // second call would stack lines and double the height.
    container->removeChildren(0, -1, true);
    contentHeight = 0;
    const double width = getScreenBounds().width;
    const auto& table = offers();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Offer& offer = table[i];
        auto row = std::make_shared<StoreOptionLabel>(
            std::make_shared<platform::Image>(getTexture(offer.iconTexture)));
        const double y = StoreOptionLabel::ROW_HEIGHT * static_cast<double>(i);
        row->setY(y);
        // Only the first row draws a line above itself; the others share the line under the row
        // before. Three rows give four lines.
        if (i == 0) {
            auto top = std::make_shared<platform::Quad>(width, 2, SEPARATOR_GREY);
            top->setY(y);
            container->addChild(top);
        }
        auto line = std::make_shared<platform::Quad>(width, 2, SEPARATOR_GREY);
        line->setY(y + StoreOptionLabel::ROW_HEIGHT);
        container->addChild(line);
        // The name is the product id, which BuyStuffMenu::scrollToProduct() compares to find the
        // row to highlight.
        row->setName(offer.product.id);
        row->data = offer.product;
        row->setTitleText(offer.product.title);
        row->setDescriptionText(offer.product.description);
        row->setCostText(offer.product.price);
        // Weak pointers, since the row owns the button that stores this callback. Once locked,
        // they keep list and row alive while the handler runs. shared_from_this() also means the
        // list must already be held by a shared_ptr when this method is called.
        std::weak_ptr<StoreOptionLabel> weakRow = row;
        std::weak_ptr<BuyCoinsProductsListContainer> weakList =
            std::static_pointer_cast<BuyCoinsProductsListContainer>(shared_from_this());
        row->buyButton->setOnTapped([weakList, weakRow] {
            auto list = weakList.lock();
            auto tapped = weakRow.lock();
            if (list && tapped && list->onProductTapped_) {
                list->onProductTapped_(tapped);
            }
        });
        row->invalidate();
        if (offer.product.id == InAppProductIds::EARN_LIVES) {
            // The lives offer is enabled only while lockedLives is below the default. The test is
            // made at rebuild, so a later change shows after the next invalidate().
            row->setEnabled(Application::lockedLives < Application::defaultLockedLives);
        }
        contentHeight += StoreOptionLabel::ROW_HEIGHT;
        row->animateIn(0.1 * static_cast<double>(i));
        addObject(row);
        rows_.push_back(row);
    }
    // Comes last, when the rows are in and contentHeight is complete.
    ScrollableListContainer::invalidate();
}

void BuyCoinsProductsListContainer::dispose() {
    // Dropped first, so a tap arriving during or after disposal reaches no handler.
    onProductTapped_ = nullptr;
    rows_.clear();
    ScrollableListContainer::dispose();
}

} // namespace game
