#pragma once

#include "data/AppProductData.hpp"
#include "menu/rewards/StoreOptionLabel.hpp"
#include "menu/widgets/ScrollableListContainer.hpp"
#include "platform/display/Quad.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace game {

// The rewards screen's list of offers over a dark background.
class BuyCoinsProductsListContainer : public ScrollableListContainer {
public:
    using TapHandler = std::function<void(const std::shared_ptr<StoreOptionLabel>& row)>;

    // The offers in list order, with the icon texture of each.
    struct Offer {
        AppProductData product;
        const char* iconTexture;
    };
    static const std::vector<Offer>& offers();

    BuyCoinsProductsListContainer();

    void setScrollArea(double width, double height) override;
    // Rebuilds the rows, each entering 0.1 s after the one above.
    void invalidate() override;
    void setOnProductTapped(TapHandler handler) { onProductTapped_ = std::move(handler); }
    const std::vector<std::shared_ptr<StoreOptionLabel>>& getRows() const { return rows_; }
    void dispose() override;

private:
    std::shared_ptr<platform::Quad> backgroundQuad_;
    std::vector<std::shared_ptr<StoreOptionLabel>> rows_;
    TapHandler onProductTapped_;
};

} // namespace game
