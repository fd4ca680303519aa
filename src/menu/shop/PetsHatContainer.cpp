/*
 * Lays out a pet's hats on one long strip behind a page-sized mask and moves the strip to turn
 * pages. setType() builds the buttons, and invalidate() calls it before marking each hat as worn,
 * owned or locked. The items list holds every button, while the strip holds only those on the page
 * in view, or on two pages during a slide. Jumps and slides both go through holdPages() and
 * updateArrows(), so the attached buttons and the arrows follow pageIndex_.
 */
#include "menu/shop/PetsHatContainer.hpp"

#include "Application.hpp"
#include "animation/easing/Quadratic.hpp"
#include "constants/FontNames.hpp"
#include "events/EventNames.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/shop/PetShopCharacter.hpp"
#include "menu/shop/ShopBrightnessIn.hpp"
#include "menu/shop/ShopText.hpp"
#include "menu/widgets/CaptionPlate.hpp"
#include "platform/display/Quad.hpp"
#include "utils/MotionUtil.hpp"

#include <algorithm>

namespace game {

namespace {
constexpr double PANEL_WIDTH = 620;
constexpr double PANEL_HEIGHT = 120;
constexpr double AREA_X = 30;
constexpr double AREA_Y = 39;
// Low enough that its tap area starts below the carousel's, small and high enough that it
// ends above the hats'.
constexpr double BACK_BUTTON_Y = 22.5;
constexpr double BACK_BUTTON_SCALE = 0.55;
// Eight hats at this spacing fill PAGE_WIDTH exactly: 8 * 70 = 560. Changing one of these values
// means changing the others.
constexpr double HAT_SPACING = 70;
constexpr double ZIG_ZAG = 7;
} // namespace

PetsHatContainer::PetsHatContainer()
    : background(std::make_shared<SubPanelImage>()),
      upgradesButton(std::make_shared<ImageButton>(getTexture("shopBackButton"))),
      previousButton(std::make_shared<ShopArrowButton>(true)),
      nextButton(std::make_shared<ShopArrowButton>()),
      pageArea(std::make_shared<HorizontalScrollDisplayContainer>()),
      strip(std::make_shared<platform::DisplayObjectContainer>()) {
    background->setWidth(PANEL_WIDTH);
    background->setHeight(PANEL_HEIGHT);
    addChild(background);
    auto title = makeShopText(100, 20, "Hats", FontNames::DARORIZU_EFFECTS, 15, 0xFFFFFF);
    title->setPosition(12, 6);
    addChild(title);
    auto line = makeShopText(140, 12, "Pimp your pet!", FontNames::DARORIZU, 8, 0x000000);
    line->setPosition(60, 10);
    addChild(line);
    CaptionPlate::placeBehind(*line);
    pageArea->setPosition(AREA_X, AREA_Y);
    pageArea->setMask(std::make_shared<platform::Quad>(PAGE_WIDTH, PAGE_HEIGHT));
    // A touchable floor so that drags between the hats still turn pages.
    auto floor = std::make_shared<platform::Quad>(PAGE_WIDTH, PAGE_HEIGHT);
    floor->setAlpha(0);
    pageArea->addChild(floor);
    // Added after the floor so that the hats lie above it and get their taps first.
    pageArea->addChild(strip);
    addChild(pageArea);
    previousButton->setPosition(AREA_X - 14, AREA_Y + PAGE_HEIGHT / 2);
    nextButton->setPosition(AREA_X + PAGE_WIDTH + 14, AREA_Y + PAGE_HEIGHT / 2);
    previousButton->setScale(0.6);
    nextButton->setScale(0.6);
    previousButton->stopHitAreaAt(AREA_X);
    nextButton->stopHitAreaAt(AREA_X + PAGE_WIDTH);
    addChild(previousButton);
    addChild(nextButton);
    upgradesButton->setScale(BACK_BUTTON_SCALE);
    upgradesButton->setPosition(PANEL_WIDTH - 20, BACK_BUTTON_Y);
    addChild(upgradesButton);
    // Puts the origin at the panel's middle, (310, 60), while the children above are placed from
    // its top left corner.
    setPivot(PANEL_WIDTH / 2, PANEL_HEIGHT / 2);

    previousButton->setOnTapped([this] { showPreviousPage(); });
    nextButton->setOnTapped([this] { showNextPage(); });
    pageArea->addEventListener(EventNames::SWIPE_LEFT,
                               [this](platform::Event&) { showNextPage(); });
    pageArea->addEventListener(EventNames::SWIPE_RIGHT,
                               [this](platform::Event&) { showPreviousPage(); });
    updateArrows();
}

void PetsHatContainer::clearItems() {
    strip->removeChildren();
    // Most pages are not attached to the strip, so their buttons have to be disposed through this
    // list.
    for (const auto& item : items) {
        item->dispose();
    }
    items.clear();
}

void PetsHatContainer::setType(const std::string& petType) {
    clearItems();
    const std::vector<int> hats = Application::getPetHatsList(petType);
    // May be null, in which case no hat gets a price or becomes buyable.
    const std::vector<int>* own = Application::petMembers(petType).hats;
    for (std::size_t i = 0; i < hats.size(); ++i) {
        const int hat = hats[i];
        auto button = std::make_shared<ShopPetHatButton>(PetShopCharacter::create(petType), hat);
        // The first hat is centred at 35 and the eighth at 525; the ninth, at 595, is 35 into the
        // second page. Even indices sit 7 lower, at y 47 instead of 40.
        button->setPosition(35 + HAT_SPACING * static_cast<double>(i),
                            PAGE_HEIGHT / 2 + (i % 2 == 0 ? ZIG_ZAG : 0));
        if (own && std::find(own->begin(), own->end(), hat) != own->end()) {
            button->setCanBuy(true);
            button->cost->setValueText(std::to_string(Application::getPetHatCost(petType, hat)));
        }
        const std::weak_ptr<ShopPetHatButton> weak = button;
        button->setOnTapped([this, weak] {
            // The locked pointer also keeps the button alive during the callback, which may
            // rebuild the list through invalidate() and so drop it from items.
            if (auto tapped = weak.lock(); tapped && selectCallback_) {
                const auto callback = selectCallback_;
                callback(tapped);
            }
        });
        items.push_back(button);
    }
    // The index of the last page: 8 hats give 0, 9 give 1 and 17 give 2.
    pageTotal_ = items.empty() ? 0 : (itemTotal() - 1) / itemsPerPage;
    // The page survives a rebuild, so a refresh does not throw the player back to the start; a
    // shorter list pulls it back to its last page.
    pageIndex_ = std::clamp(pageIndex_, 0, pageTotal_);
    scrollToSelectedIndex(pageIndex_ * itemsPerPage);
}

void PetsHatContainer::invalidate(const std::string& petType) {
    // The buttons are new after this call, so pointers taken earlier from getOption() no longer
    // belong to the list.
    setType(petType);
    const int* worn = Application::petMembers(petType).hat;
    for (int i = 0; i < itemTotal(); ++i) {
        const auto& button = items[i];
        // The stored hat counts from 1 and the button's type from 0, so a stored 3 marks type 2.
        const bool wears = worn && *worn == button->type + 1;
        button->setSelected(wears);
        if (wears) {
            scrollToSelectedIndex(i);
        }
        // A type outside hat_ul counts as not owned instead of being read out of bounds.
        const bool owned = button->type >= 0 &&
                           button->type < static_cast<int>(Application::hat_ul.size()) &&
                           Application::hat_ul[button->type] == 1;
        if (owned) {
            button->setOwned(true);
        } else {
            button->isOwned = false;
            if (button->canBuy) {
                const int price = Application::getPetHatCost(petType, button->type);
                // A buyable hat is locked only while the paws do not cover its price; a hat that
                // is not buyable is locked regardless of the balance.
                button->setLocked(!Application::canAfford(price, "paws"));
            } else {
                button->setLocked(true);
            }
        }
    }
}

std::shared_ptr<ShopPetHatButton> PetsHatContainer::getOption(int index) const {
    return index >= 0 && index < itemTotal() ? items[index] : nullptr;
}

// Attaches the hats of an inclusive range of pages and detaches the rest. With 10 hats, pages 0 to
// 1 give indices 0 to 9, because the end is cut from 16 to 10. Buttons keep their positions on the
// strip, so they need no new layout.
void PetsHatContainer::holdPages(int firstPage, int lastPage) {
    strip->removeChildren();
    const int begin = std::max(0, firstPage * itemsPerPage);
    const int end = std::min(itemTotal(), (lastPage + 1) * itemsPerPage);
    for (int i = begin; i < end; ++i) {
        strip->addChild(items[i]);
    }
}

void PetsHatContainer::scrollToSelectedIndex(int index) {
    // A running slide would go on changing x after the jump.
    removeMotionObject(strip);
    // Index 11 gives page 1, which puts the strip at -560.
    pageIndex_ = std::clamp(index / itemsPerPage, 0, pageTotal_);
    strip->setX(-PAGE_WIDTH * pageIndex_);
    holdPages(pageIndex_, pageIndex_);
    updateArrows();
}

void PetsHatContainer::showNextPage() {
    if (pageIndex_ >= pageTotal_) {
        return;
    }
    // Attaches the page being left and the page coming in, since both are visible while the strip
    // moves. This has to happen before the index changes; showPreviousPage() lowers the index
    // first to get the same pair.
    holdPages(pageIndex_, pageIndex_ + 1);
    ++pageIndex_;
    slide();
}

void PetsHatContainer::showPreviousPage() {
    if (pageIndex_ <= 0) {
        return;
    }
    --pageIndex_;
    holdPages(pageIndex_, pageIndex_ + 1);
    slide();
}

void PetsHatContainer::slide() {
    updateArrows();
    removeMotionObject(strip);
    auto motion = MotionUtil::getSlideX(strip, -PAGE_WIDTH * pageIndex_, SLIDE_DURATION);
    const int page = pageIndex_;
    const std::weak_ptr<PetsHatContainer> weak =
        std::static_pointer_cast<PetsHatContainer>(shared_from_this());
    motion->setOnComplete([weak, page] {
        const auto self = weak.lock();
        // Trims to one page only if that page is still current. After another turn, trimming to
        // the old page would detach the hats now coming into view.
        if (self && !self->isDisposed() && page == self->pageIndex_) {
            self->holdPages(page, page);
        }
    });
    addMotion(motion);
}

// With a single page or no hats both arrows are disabled, as pageIndex_ and pageTotal_ are both 0.
void PetsHatContainer::updateArrows() {
    previousButton->setEnabled(pageIndex_ > 0);
    nextButton->setEnabled(pageIndex_ < pageTotal_);
}

void PetsHatContainer::animateIn() {
    playShopBrightnessIn(shared_from_this(), 0.4);
}

void PetsHatContainer::dispose() {
    if (isDisposed()) {
        return;
    }
    removeMotionObject(strip);
    selectCallback_ = nullptr;
    // Runs before the base class is disposed, while the strip can still be emptied in the usual
    // way.
    clearItems();
    DisplayObjectContainer::dispose();
}

} // namespace game
