/*
 * Declares a pet picker whose paging state is private while its panels, arrows and buttons are
 * open to the owning code. The owner registers a selection callback and then chooses which panel
 * fills the slot; at most one is shown.
 */
#pragma once

#include "HorizontalScrollDisplayContainer.hpp"
#include "menu/shop/PetsHatContainer.hpp"
#include "menu/shop/PetsUpgradeContainer.hpp"
#include "menu/shop/ShopArrowButton.hpp"
#include "menu/shop/ShopPetButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/ListenerToken.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The shop's strip of the seven pets, two pages wide, with the slot under it that shows
// the upgrades panel or the hats panel. Build it with std::make_shared.
class BuyPetsContainer : public platform::DisplayObjectContainer {
public:
    static constexpr double PET_SPACING = 120;
    static constexpr double WINDOW_WIDTH = 600;
    static constexpr double WINDOW_HEIGHT = 140;
    // Brings the last two of seven pets into the 600-wide window: those at 660 and 780 land at 50
    // and 170, while the fifth, at 540, moves out to -70.
    static constexpr double LAST_PAGE_X = -610;
    static constexpr double SLIDE_DURATION = 0.3;

    BuyPetsContainer();

    // Returns null when no button carries the name.
    std::shared_ptr<ShopPetButton> getOption(const std::string& name) const;
    void setOnSelected(std::function<void(const std::shared_ptr<ShopPetButton>&)> callback) {
        selectCallback_ = std::move(callback);
    }
    void showUpgrades();
    void showHats();
    void hideCurrent();
    void showNextPage();
    void showPreviousPage();
    void dispose() override;

    int getPageIndex() const { return pageIndex_; }

    std::shared_ptr<PetsUpgradeContainer> upgrades;
    std::shared_ptr<PetsHatContainer> hats;
    // The panel in the slot, or null while the slot is empty.
    std::shared_ptr<platform::DisplayObject> currentMenu;
    std::shared_ptr<HorizontalScrollDisplayContainer> petContainer;
    std::shared_ptr<platform::DisplayObjectContainer> petScrollContainer;
    std::shared_ptr<ShopArrowButton> previousButton;
    std::shared_ptr<ShopArrowButton> nextButton;
    // In the order of Application::petsArray, so a button's index here equals its id.
    std::vector<std::shared_ptr<ShopPetButton>> buttons;

private:
    void slideTo(double x);
    void showMenu(const std::shared_ptr<platform::DisplayObject>& menu);

    std::function<void(const std::shared_ptr<ShopPetButton>&)> selectCallback_;
    int pageIndex_ = 0;
    // The index of the last page, not the number of pages: 1 means pages 0 and 1.
    int pageTotal_ = 1;
    platform::ListenerToken swipeLeftListener_;
    platform::ListenerToken swipeRightListener_;
};

} // namespace game
