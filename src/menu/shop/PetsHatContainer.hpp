#pragma once

#include "HorizontalScrollDisplayContainer.hpp"
#include "SubPanelImage.hpp"
#include "display/ImageButton.hpp"
#include "menu/shop/ShopArrowButton.hpp"
#include "menu/shop/ShopPetHatButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The box under the carousel with every hat the selected pet can wear, eight to a page.
// Its position is its centre. Build it with std::make_shared.
class PetsHatContainer : public platform::DisplayObjectContainer {
public:
    static constexpr int itemsPerPage = 8;
    static constexpr double PAGE_WIDTH = 560;
    static constexpr double PAGE_HEIGHT = 80;
    static constexpr double SLIDE_DURATION = 0.3;

    PetsHatContainer();

    // Discards the hat buttons and builds the pet's list anew.
    void setType(const std::string& petType);
    // Marks the worn hat (and shows its page) and each hat as owned, buyable or locked.
    void invalidate(const std::string& petType);
    std::shared_ptr<ShopPetHatButton> getOption(int index) const;
    int itemTotal() const { return static_cast<int>(items.size()); }
    void setOnSelected(std::function<void(const std::shared_ptr<ShopPetHatButton>&)> callback) {
        selectCallback_ = std::move(callback);
    }
    // Jumps without a motion to the page holding the hat at `index`.
    void scrollToSelectedIndex(int index);
    void showNextPage();
    void showPreviousPage();
    void animateIn();
    void dispose() override;

    int getPageIndex() const { return pageIndex_; }
    int getPageTotal() const { return pageTotal_; }
    // The hat buttons in the display now.
    int shownItemCount() const { return strip->numChildren(); }

    std::shared_ptr<SubPanelImage> background;
    std::shared_ptr<ImageButton> upgradesButton;
    std::shared_ptr<ShopArrowButton> previousButton;
    std::shared_ptr<ShopArrowButton> nextButton;
    std::shared_ptr<HorizontalScrollDisplayContainer> pageArea;
    std::shared_ptr<platform::DisplayObjectContainer> strip;
    std::vector<std::shared_ptr<ShopPetHatButton>> items;

private:
    void clearItems();
    void holdPages(int firstPage, int lastPage);
    void slide();
    void updateArrows();

    std::function<void(const std::shared_ptr<ShopPetHatButton>&)> selectCallback_;
    int pageIndex_ = 0;
    int pageTotal_ = 0;
};

} // namespace game
