/*
 * Builds a masked strip of pet buttons that slides between two pages, and swaps one of two panels
 * into the slot below it. Arrow taps and swipes both end in showNextPage() or showPreviousPage(),
 * which share pageIndex_ and leave the movement to slideTo(). A tap on a pet goes out through the
 * callback given to setOnSelected(); the strip opens no panel by itself. Both panels are created
 * with the container but are in the display only while shown, so dispose() has to handle them
 * separately.
 */
#include "menu/shop/BuyPetsContainer.hpp"

#include "Application.hpp"
#include "events/EventNames.hpp"
#include "global/FrameClock.hpp"
#include "menu/shop/PetShopCharacter.hpp"
#include "platform/display/Quad.hpp"
#include "utils/MotionUtil.hpp"

#include <algorithm>

namespace game {

namespace {
constexpr double WINDOW_X = -300;
// Low enough that the tallest hats stay inside the window, high enough for the pictures
// under the pets.
constexpr double PET_Y = 77;
constexpr double SLOT_Y = 205;
} // namespace

BuyPetsContainer::BuyPetsContainer()
    : upgrades(std::make_shared<PetsUpgradeContainer>()),
      hats(std::make_shared<PetsHatContainer>()),
      petContainer(std::make_shared<HorizontalScrollDisplayContainer>()),
      petScrollContainer(std::make_shared<platform::DisplayObjectContainer>()),
      previousButton(std::make_shared<ShopArrowButton>(true)),
      nextButton(std::make_shared<ShopArrowButton>()) {
    petContainer->setPosition(WINDOW_X, 0);
    petContainer->setMask(std::make_shared<platform::Quad>(WINDOW_WIDTH, WINDOW_HEIGHT));
    petContainer->addChild(petScrollContainer);
    addChild(petContainer);
    const std::vector<std::string> pets = Application::petsArray;
    for (std::size_t i = 0; i < pets.size(); ++i) {
        auto button = std::make_shared<ShopPetButton>(PetShopCharacter::create(pets[i]));
        button->id = static_cast<int>(i);
        button->setName(pets[i]);
        button->setPosition(60 + PET_SPACING * static_cast<double>(i), PET_Y);
        // Grown by its padding only up to half-way to its neighbours, whose areas it
        // would otherwise take over.
        const platform::Rectangle area = button->getHitArea();
        // Neighbours stand 120 apart, so the area is cut to -60..60 around its button: the pets at
        // x 60 and 180 meet at 120. An area that is already narrower keeps its own edges.
        const double left = std::max(area.x, -PET_SPACING / 2);
        const double right = std::min(area.right(), PET_SPACING / 2);
        button->setHitArea({left, area.y, right - left, area.height});
        // The button stores this handler, so a strong pointer to the button in it would form a
        // cycle and keep the button alive.
        const std::weak_ptr<ShopPetButton> weak = button;
        button->setOnTapped([this, weak] {
            if (auto tapped = weak.lock(); tapped && selectCallback_) {
                // A copy is run because the callback may replace selectCallback_, or clear it
                // through dispose(), while it is still executing.
                const auto callback = selectCallback_;
                callback(tapped);
            }
        });
        petScrollContainer->addChild(button);
        buttons.push_back(button);
    }
    previousButton->setPosition(-320, WINDOW_HEIGHT / 2);
    nextButton->setPosition(320, WINDOW_HEIGHT / 2);
    previousButton->stopHitAreaAt(WINDOW_X);
    nextButton->stopHitAreaAt(WINDOW_X + WINDOW_WIDTH);
    addChild(previousButton);
    addChild(nextButton);
    previousButton->setEnabled(false);
    previousButton->setOnTapped([this] { showPreviousPage(); });
    nextButton->setOnTapped([this] { showNextPage(); });
    swipeLeftListener_ = petContainer->subscribe(EventNames::SWIPE_LEFT,
                                                 [this](platform::Event&) { showNextPage(); });
    swipeRightListener_ = petContainer->subscribe(EventNames::SWIPE_RIGHT,
                                                  [this](platform::Event&) { showPreviousPage(); });
    // The panels are only placed here; showMenu() adds one of them at a time.
    upgrades->setPosition(0, SLOT_Y);
    hats->setPosition(0, SLOT_Y);
}

std::shared_ptr<ShopPetButton> BuyPetsContainer::getOption(const std::string& name) const {
    for (const auto& button : buttons) {
        if (button->name() == name) {
            return button;
        }
    }
    return nullptr;
}

void BuyPetsContainer::showNextPage() {
    // Swipes do not pass through the arrows, so disabling an arrow is not enough to keep the index
    // in range.
    if (pageIndex_ >= pageTotal_) {
        return;
    }
    nextButton->setEnabled(false);
    previousButton->setEnabled(true);
    ++pageIndex_;
    // With two pages, a step forward can only end on the last one, so the target and the arrow
    // states are fixed rather than computed from pageIndex_.
    slideTo(LAST_PAGE_X);
}

void BuyPetsContainer::showPreviousPage() {
    if (pageIndex_ <= 0) {
        return;
    }
    previousButton->setEnabled(false);
    nextButton->setEnabled(true);
    --pageIndex_;
    slideTo(0);
}

void BuyPetsContainer::slideTo(double x) {
    // A slide still running from an earlier turn would compete with the new one for the strip's x.
    removeMotionObject(petScrollContainer);
    addMotion(MotionUtil::getSlideX(petScrollContainer, x, SLIDE_DURATION));
}

void BuyPetsContainer::showMenu(const std::shared_ptr<platform::DisplayObject>& menu) {
    hideCurrent();
    addChild(menu);
    currentMenu = menu;
}

void BuyPetsContainer::showUpgrades() {
    showMenu(upgrades);
    upgrades->animateIn();
}

void BuyPetsContainer::showHats() {
    showMenu(hats);
    hats->animateIn();
}

void BuyPetsContainer::hideCurrent() {
    if (currentMenu) {
        currentMenu->removeFromParent();
        currentMenu.reset();
    }
}

void BuyPetsContainer::dispose() {
    if (isDisposed()) {
        return;
    }
    removeMotionObject(petScrollContainer);
    selectCallback_ = nullptr;
    swipeLeftListener_.reset();
    swipeRightListener_.reset();
    // Detaches the shown panel before the base class is disposed, so both panels are in the same
    // state when they are disposed explicitly below.
    hideCurrent();
    DisplayObjectContainer::dispose();
    upgrades->dispose();
    hats->dispose();
}

} // namespace game
