/*
 * Checks the shop as a whole screen: how it opens and scales, how its carousel turns, when hints
 * and help appear, how back navigation returns to it, and what remains after it is disposed. Most
 * tests call the menu directly and move time on with run() or the clock, while some send real
 * touches through the stage. Application's static fields and the navigation stack outlive a single
 * shop, so several tests open a second one to see what is remembered. Later groups add a scripted
 * video service, the real rewards screen and taps found by position.
 */
#include "ShopFixture.hpp"

#include "Application.hpp"
#include "display/HitAreaFit.hpp"
#include "global/GlobalServices.hpp"
#include "menu/widgets/BackControl.hpp"
#include "messages/InstructionsShopMessage.hpp"
#include "popups/ShopPopup.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::Application;

class ShopScreenTest : public ShopFixture {
protected:
    int getStuffHints() const { return countOnScene<game::InstructionsGetStuffMessage>(); }
    // Goes halfway and then to the end before letting go, so the swipe arrives as movement and not
    // as a jump. From x to x - 170 the moves are at x - 85 and x - 170. The height never changes,
    // which keeps the drag level.
    void drag(double fromX, double toX, double y) {
        stage->processTouch(1, platform::TouchPhase::Began, fromX, y);
        stage->processTouch(1, platform::TouchPhase::Moved, (fromX + toX) / 2, y);
        stage->processTouch(1, platform::TouchPhase::Moved, toX, y);
        stage->processTouch(1, platform::TouchPhase::Ended, toX, y);
    }
};

TEST_F(ShopScreenTest, ANewProfileOpensWithTheCatSelectedAndTheOthersForSale) {
    openShop();
    EXPECT_EQ(shop->currentPet, "cat");
    // The labels follow petsArray from its second entry, as the cat is not for sale; pet i
    // therefore has label i - 1. A pet added to that array needs a label here, or the loop reads
    // past the end.
    const char* labels[] = {"1,000", "2,500", "5,000", "9,000", "13,000", "17,000"};
    const auto& pets = Application::petsArray;
    EXPECT_EQ(shop->petsMenu->getOption("cat")->getState(), game::ShopPetButton::STATE_SELECTED);
    for (std::size_t i = 1; i < pets.size(); ++i) {
        const auto button = shop->petsMenu->getOption(pets[i]);
        EXPECT_EQ(button->getState(), game::ShopPetButton::STATE_CAN_BUY) << pets[i];
        EXPECT_EQ(button->cost->text(), labels[i - 1]);
    }
    EXPECT_FALSE(shop->petsMenu->previousButton->touchable());
    EXPECT_TRUE(shop->petsMenu->nextButton->touchable());
    EXPECT_EQ(shop->petsMenu->currentMenu, shop->petsMenu->upgrades);
    // The desktop's way out shows; a build for a device with a back key hides it.
    EXPECT_EQ(shop->backButton->visible(), game::BackControl::SHOWN);
}

// Whatever the shop's scale, the back control's tap area sits in the corner of the visible
// area at the same size.
TEST_F(ShopScreenTest, TheBackControlSitsInTheVisibleCornerAtEveryScale) {
    struct Case {
        double x, y, width, height;
    };
    // The visible areas lie centred in 800 by 500: the full stage, one cut at the sides and two
    // cut at top and bottom. For instance 78.75 above, 342.5 visible and 78.75 below make 500.
    for (const Case c : {Case{0, 0, 800, 500}, Case{66.7, 0, 666.7, 500},
                         Case{0, 78.75, 800, 342.5}, Case{0, 25, 800, 450}}) {
        // Set before create(), because the menu works out its scale and the back control's place
        // from these bounds while it is built.
        game::GlobalServices::screenBounds = {c.x, c.y, c.width, c.height};
        auto menu = game::ShopMenu::create(menuHooks);
        // The menu's origin is its centre, so it goes to the middle of the stage before the tap
        // area is measured; the corner would come out wrong from any other position.
        menu->setPosition(400, 250);
        const platform::Rectangle hit = game::hitAreaIn(*menu->backButton, nullptr);
        const platform::Rectangle rest = menu->backButton->getHitArea();
        EXPECT_NEAR(hit.x, c.x, 1e-9) << c.width << "x" << c.height;
        EXPECT_NEAR(hit.y, c.y, 1e-9) << c.width << "x" << c.height;
        // The button's own size is compared with its size as placed. At 800 by 450 the menu is
        // drawn at about 0.978, so the control has to undo that scale to stay equal.
        EXPECT_NEAR(hit.width, rest.width, 1e-9);
        menu->dispose();
    }
}

TEST_F(ShopScreenTest, SendsItsScreenViewWhenBuilt) {
    // Built directly instead of through openShop(), after which other tests expect an empty log;
    // the page view would no longer be there to find.
    game::ShopMenu::create(menuHooks)->dispose();
    EXPECT_TRUE(has("page:shop"));
}

TEST_F(ShopScreenTest, ScalesToFitTheVisibleArea) {
    struct Case {
        double width, height, scale;
    };
    // The expected values fit the smallest of 1, (width - 10) / 790 and (height - 10) / 450. At
    // 800 by 460 the height gives 450 / 450, so the shop just keeps its full size; at 700 by 500
    // the width decides with 690 / 790. The shop is never enlarged.
    for (const Case c : {Case{800, 500, 1}, Case{800, 460, 1}, Case{800, 450, 440.0 / 450},
                         Case{700, 500, 690.0 / 790}}) {
        game::GlobalServices::screenBounds = {0, 0, c.width, c.height};
        auto menu = game::ShopMenu::create(menuHooks);
        EXPECT_DOUBLE_EQ(menu->scaleX(), c.scale) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(menu->scaleY(), c.scale);
        menu->dispose();
    }
}

TEST_F(ShopScreenTest, SelectingAnOwnedPetLastsOnlyAsLongAsTheShop) {
    Application::bunny_ul = true;
    Application::yourPetsArray = {"cat", "bunny"};
    openShop();
    shop->onPetTap(shop->petsMenu->getOption("bunny"));
    EXPECT_EQ(shop->currentPet, "bunny");
    EXPECT_EQ(shop->petsMenu->getOption("bunny")->getState(), game::ShopPetButton::STATE_SELECTED);
    EXPECT_EQ(shop->petsMenu->getOption("cat")->getState(), game::ShopPetButton::STATE_OWNED);
    // Selecting must not reorder the owned pets, since that list holds the order in which they
    // play.
    EXPECT_EQ(Application::yourPetsArray, (std::vector<std::string>{"cat", "bunny"}));
    // The selection lives in the menu and not in the profile, so a new shop starts with the cat
    // again.
    shop->dispose();
    openShop();
    EXPECT_EQ(shop->currentPet, "cat");
}

TEST_F(ShopScreenTest, TheCarouselTurnsOnePageEachWay) {
    openShop();
    auto& pets = *shop->petsMenu;
    // On the first page there is nothing before it, and the call must leave the index at 0 and not
    // go negative.
    pets.showPreviousPage();
    EXPECT_EQ(pets.getPageIndex(), 0);
    pets.showNextPage();
    // Gives the slide time to end; the index and the container's resting place are compared after
    // that.
    run(0.4);
    EXPECT_EQ(pets.getPageIndex(), 1);
    // One page is 610 wide, and the container moves left by that much to show the second one.
    EXPECT_DOUBLE_EQ(pets.petScrollContainer->x(), -610);
    EXPECT_FALSE(pets.nextButton->touchable());
    EXPECT_TRUE(pets.previousButton->touchable());
    // The second page is the last, so a further step must change nothing.
    pets.showNextPage();
    EXPECT_EQ(pets.getPageIndex(), 1);
    pets.showPreviousPage();
    run(0.4);
    EXPECT_DOUBLE_EQ(pets.petScrollContainer->x(), 0);
}

// Taps near a border go to the piece under the finger: neighbouring pets share the space
// between them, and the page arrows take none of the window's.
TEST_F(ShopScreenTest, TheCarouselsTapAreasNeverOverlap) {
    openShop();
    auto& pets = *shop->petsMenu;
    // Hit areas are stored in each button's own coordinates. Carried into the carousel's, they can
    // be compared with each other and with the window.
    const auto inCarousel = [&](game::TouchButton& button) {
        return platform::transformRectangle(button.getTransformationMatrix(&pets),
                                            button.getHitArea());
    };
    const double windowLeft = pets.petContainer->x();
    const double windowRight = windowLeft + game::BuyPetsContainer::WINDOW_WIDTH;
    for (std::size_t i = 0; i + 1 < pets.buttons.size(); ++i) {
        // Neighbours may touch but not overlap; the tiny allowance covers rounding in the
        // matrices.
        EXPECT_LE(inCarousel(*pets.buttons[i]).right(), inCarousel(*pets.buttons[i + 1]).x + 1e-9)
            << pets.buttons[i]->name();
    }
    EXPECT_LE(inCarousel(*pets.previousButton).right(), windowLeft + 1e-9);
    EXPECT_GE(inCarousel(*pets.nextButton).x, windowRight - 1e-9);
    // The arrows keep their generous outer sides.
    EXPECT_GT(inCarousel(*pets.nextButton).width, pets.nextButton->icon->width());

    // The hats panel is not the one showing here, so it is measured in its own coordinates, which
    // need no parent.
    auto& hats = *pets.hats;
    EXPECT_LE(platform::transformRectangle(hats.previousButton->getTransformationMatrix(&hats),
                                           hats.previousButton->getHitArea())
                  .right(),
              hats.pageArea->x() + 1e-9);
    EXPECT_GE(platform::transformRectangle(hats.nextButton->getTransformationMatrix(&hats),
                                           hats.nextButton->getHitArea())
                  .x,
              hats.pageArea->x() + game::PetsHatContainer::PAGE_WIDTH - 1e-9);
}

TEST_F(ShopScreenTest, ADragOverThePetsSwipesPages) {
    Application::tut7 = true; // no help over the shop
    openShop();
    const auto cat = shop->petsMenu->getOption("cat");
    // Measured on the stage, because the touches are sent in stage coordinates.
    const platform::Rectangle bounds = cat->getBounds(stage.get());
    const double y = bounds.y + bounds.height / 2;
    const double x = bounds.x + bounds.width / 2;
    drag(x, x - 170, y);
    EXPECT_EQ(shop->petsMenu->getPageIndex(), 1);
    run(0.4);
    // Bounds are taken only after the slide has ended, since the pets move with the page. The
    // second drag has to start on a pet of the second page, the cat having left the window.
    const auto chicken = shop->petsMenu->getOption("chicken");
    const platform::Rectangle later = chicken->getBounds(stage.get());
    drag(later.x + later.width / 2, later.x + later.width / 2 + 100, later.y + later.height / 2);
    EXPECT_EQ(shop->petsMenu->getPageIndex(), 0);
}

TEST_F(ShopScreenTest, TheGetStuffHintComesWithTheFirstRefusalThenEveryThird) {
    openShop();
    std::vector<int> shownAt;
    for (int refusal = 1; refusal <= 6; ++refusal) {
        // Compares the number before and after each tap, because earlier hints may still be on the
        // scene.
        const int before = getStuffHints();
        shop->onBuyPawTap();
        if (getStuffHints() > before) {
            shownAt.push_back(refusal);
        }
    }
    // The first refusal shows the hint because tutGetStuff is not yet set, and sets it. After that
    // the running count decides: 2, 4 and 5 pass silently, while 3 and 6 are multiples of three.
    EXPECT_EQ(shownAt, (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(Application::sessionCanNotAffordCount, 6);
    EXPECT_TRUE(Application::tutGetStuff);
    EXPECT_EQ(bannerText(), "Not Enough Coins!");
}

TEST_F(ShopScreenTest, ARefusalElsewhereInTheLaunchCountsTowardsTheHint) {
    // One refusal is already counted and the first hint already given. The first tap makes the
    // count 2 and shows nothing; the second makes it 3 and brings the hint.
    Application::sessionCanNotAffordCount = 1;
    Application::tutGetStuff = true;
    openShop();
    shop->onBuyPawTap();
    EXPECT_EQ(getStuffHints(), 0);
    shop->onBuyPawTap();
    EXPECT_EQ(getStuffHints(), 1);
}

TEST_F(ShopScreenTest, TheHintOpensTheRewardsScreenAndGoesWithIt) {
    Application::tut7 = true; // no help over the shop
    game::NavigationStack::addEvent([this] { events.push_back("host back"); });
    openShop();
    shop->onBuyPawTap();
    std::shared_ptr<game::InstructionsGetStuffMessage> hint;
    for (const auto& child : scene->children()) {
        if (auto message = std::dynamic_pointer_cast<game::InstructionsGetStuffMessage>(child)) {
            hint = message;
        }
    }
    ASSERT_NE(hint, nullptr);
    // The host's entry and the hint's; the opened shop adds none of its own here.
    EXPECT_EQ(game::NavigationStack::getLength(), 2);
    // Lets the hint's entrance finish, so that the button is measured where the touch will find
    // it.
    run(1);
    const platform::Rectangle bounds = hint->buyButton->getBounds(stage.get());
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    stage->processTouch(2, platform::TouchPhase::Began, x, y);
    stage->processTouch(2, platform::TouchPhase::Ended, x, y);
    ASSERT_EQ(count("rewards"), 1);
    EXPECT_EQ(made.back()->animatedIn, 1);
    EXPECT_EQ(made.back()->view->parent(), scene.get());
    // The shop is taken off the scene but kept alive, ready to be put back.
    EXPECT_EQ(shop->parent(), nullptr);
    // Host, hint and rewards screen. One step back removes the last entry, and the hint leaving
    // with it removes another, so the length goes from 3 to 1.
    EXPECT_EQ(game::NavigationStack::getLength(), 3);

    // Back closes the rewards screen, the shop returns and the hint goes too.
    game::NavigationStack::triggerLast();
    EXPECT_EQ(made.back()->animatedOut, 1);
    EXPECT_EQ(shop->parent(), scene.get());
    EXPECT_TRUE(hint->isAnimatingOut());
    EXPECT_EQ(game::NavigationStack::getLength(), 1);
    game::NavigationStack::triggerLast();
    EXPECT_TRUE(has("host back"));
}

TEST_F(ShopScreenTest, TheAddCoinsButtonOpensTheRewardsScreenOverTheShop) {
    openShop();
    const int before = game::NavigationStack::getLength();
    shop->onBuyCoinsTap();
    ASSERT_EQ(count("rewards"), 1);
    EXPECT_EQ(shop->parent(), nullptr);
    EXPECT_EQ(made.back()->view->parent(), scene.get());
    // A reward earned meanwhile shows when the shop is back.
    Application::applyProductToInventory("zv_earn_coins");
    game::NavigationStack::triggerLast();
    EXPECT_EQ(game::NavigationStack::getLength(), before);
    EXPECT_EQ(shop->parent(), scene.get());
    EXPECT_EQ(shop->inventoryInfo->coinsTextField->text(), "500");
}

TEST_F(ShopScreenTest, TheHelpShowsOnTheFirstShopOnly) {
    openShop();
    EXPECT_TRUE(Application::tut7);
    EXPECT_EQ(countOnScene<game::InstructionsShopMessage>(), 1);
    // Putting the same shop back on the scene must not bring a second help message.
    shop->removeFromParent();
    scene->addChild(shop);
    EXPECT_EQ(countOnScene<game::InstructionsShopMessage>(), 1);
    // tut7 stays set after the shop is gone, so a new shop shows no help either. The count stays
    // at 1 because the first message is still on the scene.
    shop->dispose();
    openShop();
    EXPECT_EQ(countOnScene<game::InstructionsShopMessage>(), 1);
}

TEST_F(ShopScreenTest, TheEntranceEndsAfterTwoPointTwoSecondsWithTheCannonArriving) {
    addTexture("panelBackground", 160, 160);
    openShop();
    int done = 0;
    // The callback counts its calls, so that finishing twice would show as well as not finishing.
    shop->animateIn([&done] { ++done; });
    EXPECT_FALSE(shop->petsMenu->visible());
    EXPECT_FALSE(shop->cannonMenu->cannon->visible());
    EXPECT_DOUBLE_EQ(shop->background->width(), game::ShopMenu::SMALL_PANEL_WIDTH);
    // The two runs enclose the end at 2.2 seconds: after 2.1 the callback must not have come, and
    // after 2.25 it must have come once. The cannon is visible before the entrance is over.
    run(2.1);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(shop->cannonMenu->cannon->visible());
    run(0.15);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(shop->background->width(), game::ShopMenu::PANEL_WIDTH);
    EXPECT_DOUBLE_EQ(shop->petsMenu->x(), game::ShopMenu::PANEL_WIDTH / 2);
    EXPECT_EQ(shop->filter(), nullptr);
}

TEST_F(ShopScreenTest, TheExitCutsTheEntranceShort) {
    openShop();
    int entered = 0;
    int left = 0;
    shop->animateIn([&entered] { ++entered; });
    // The entrance lasts 2.2 seconds, so the exit begins well inside it.
    run(0.5);
    shop->animateOut([&left] { ++left; });
    EXPECT_FALSE(shop->touchable());
    EXPECT_FALSE(shop->petsMenu->visible());
    EXPECT_TRUE(shop->background->visible());
    run(0.45);
    EXPECT_EQ(left, 1);
    // A cut entrance never reports that it ended; only the exit's callback is called.
    EXPECT_EQ(entered, 0);
    // Brings the total to 2.95 seconds, past the point where the entrance would have ended. A step
    // of it still waiting would make the cannon visible.
    run(2);
    EXPECT_FALSE(shop->cannonMenu->cannon->visible());
}

TEST_F(ShopScreenTest, DisposingStopsEveryMotionAndListener) {
    openShop();
    // Sets several things going at once, the entrance, a page slide and the refusal's banner, so
    // that disposal happens in the middle of them.
    shop->animateIn();
    shop->petsMenu->showNextPage();
    shop->onBuyPawTap();
    ASSERT_EQ(shop->affordBuyMessage->parent(), scene.get());
    const auto banner = shop->affordBuyMessage;
    shop->removeFromParent(true);
    // The banner is a child of the scene, so removing the shop does not take it along; the shop
    // has to remove it itself.
    EXPECT_EQ(banner->parent(), nullptr);
    // Only motions of things outside the shop remain (the get-stuff hint's entrance).
    run(3);
    // The weak pointer is taken while the shop still exists. It expires only if no motion,
    // callback or listener holds a shared pointer to the menu after the test's own is dropped.
    const auto weak = std::weak_ptr<game::ShopMenu>(shop);
    shop.reset();
    // Broadcasts a wallet change after the shop is gone, which a listener left registered would
    // still receive.
    Application::applyProductToInventory("zv_earn_coins");
    EXPECT_TRUE(weak.expired());
}

} // namespace

#include "src/menu/panels/PanelFixture.hpp"

namespace {

class ThrowingMediation : public ScriptedMediation {
public:
    // Fails on each request, standing for a service that cannot be reached.
    void fetch(const std::string&) override { throw std::runtime_error("no network"); }
};

class ShopPrefetchTest : public ShopFixture {
protected:
    void TearDown() override {
        // The mediation is held in a static field, so it is cleared here or the next test's shop
        // would call this one's script.
        game::PanelServices::reset();
        ShopFixture::TearDown();
    }
};

TEST_F(ShopPrefetchTest, AShopFetchesARewardedVideoWhereSupported) {
    auto mediation = std::make_shared<ScriptedMediation>();
    game::PanelServices::mediation = mediation;
    openShop();
    EXPECT_EQ(mediation->calls, (std::vector<std::string>{"fetch "}));
    shop->dispose();
    mediation->supported = false;
    openShop();
    // Still the one call made by the first shop; the second asked whether video is supported and
    // did not fetch.
    EXPECT_EQ(mediation->calls.size(), 1u);
}

TEST_F(ShopPrefetchTest, AFailingFetchStillOpensTheShop) {
    game::PanelServices::mediation = std::make_shared<ThrowingMediation>();
    openShop();
    // The selected pet and the current panel show that building went on to the end despite the
    // exception.
    EXPECT_EQ(shop->currentPet, "cat");
    EXPECT_EQ(shop->petsMenu->currentMenu, shop->petsMenu->upgrades);
}

} // namespace

#include "menu/rewards/BuyStuffMenu.hpp"
#include "wiring/MenuWiring.hpp"

namespace {

TEST_F(ShopPrefetchTest, TheRealRewardsScreenOpensOverTheShopAndGivesItBack) {
    const game::MenuHooksPtr wired = game::MenuWiring::makeMenuHooks();
    // Only the rewards screen comes from the real wiring; the other hooks stay the fixture's.
    menuHooks->createBuyStuffMenu = wired->createBuyStuffMenu;
    Application::tut7 = true;
    openShop();
    shop->onBuyCoinsTap();
    std::shared_ptr<game::BuyStuffMenu> rewards;
    for (const auto& child : scene->children()) {
        if (auto screen = std::dynamic_pointer_cast<game::BuyStuffMenu>(child)) {
            rewards = screen;
        }
    }
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(shop->parent(), nullptr);
    run(0.5);
    Application::applyProductToInventory("zv_earn_paws");
    game::NavigationStack::triggerLast();
    // Gives the rewards screen time to leave, since it is disposed only at the end of its exit.
    // The pointer held by the test keeps it readable after that.
    run(0.5);
    EXPECT_TRUE(rewards->isDisposed());
    EXPECT_EQ(shop->parent(), scene.get());
    EXPECT_EQ(shop->inventoryInfo->pawsTextField->text(), "2");
}

} // namespace

namespace {

class ShopTapTest : public ShopFixture {
protected:
    // Presses and lifts at the object's centre, so the stage has to find the target by position,
    // unlike a direct call to a handler. The point is worked out before the press, because the tap
    // may dispose the object.
    void tapOn(const platform::DisplayObject& object) {
        const platform::Rectangle bounds = object.getBounds(stage.get());
        const double x = bounds.x + bounds.width / 2;
        const double y = bounds.y + bounds.height / 2;
        stage->processTouch(3, platform::TouchPhase::Began, x, y);
        stage->processTouch(3, platform::TouchPhase::Ended, x, y);
    }
};

TEST_F(ShopTapTest, TappingAHatBuysItEvenThoughTheRefreshRebuildsTheButtons) {
    Application::tut7 = true;
    Application::total_paws = 5;
    openShop();
    shop->onBuyHatsTap();
    run(1);
    // Holding the button keeps it alive through its own tap: the purchase refreshes the panel and
    // disposes this button while its touch is still being handled.
    const auto tapped = shop->petsMenu->hats->getOption(1);
    tapOn(*tapped);
    EXPECT_EQ(Application::total_paws, 0);
    EXPECT_EQ(Application::cat_hat, 48);
    EXPECT_TRUE(tapped->isDisposed());
    // Asked for again, as the same place is now filled by a newly built button.
    EXPECT_TRUE(shop->petsMenu->hats->getOption(1)->isSelected());
}

TEST_F(ShopTapTest, TappingAPetForSaleBuysIt) {
    Application::tut7 = true;
    Application::total_coins = 1000;
    openShop();
    tapOn(*shop->petsMenu->getOption("bunny"));
    EXPECT_TRUE(Application::bunny_ul);
    // The same spot does something else the second time: the pet is now owned, so the tap selects
    // it.
    tapOn(*shop->petsMenu->getOption("bunny"));
    EXPECT_EQ(shop->currentPet, "bunny");
}

TEST_F(ShopTapTest, TheSelectedMarksStepOncePerFrameOnlyWhileSelected) {
    Application::bunny_ul = true;
    Application::yourPetsArray = {"cat", "bunny"};
    openShop();
    const auto cat = shop->petsMenu->getOption("cat");
    clock->advanceTime(1.0 / 60);
    clock->advanceTime(0.5); // a long frame is still one step
    // Two calls to advanceTime make two steps, however long they last. The angles are twice 0.08
    // for the arrow and twice 0.01 for the glow; if time counted, the half second would have moved
    // them much further.
    EXPECT_DOUBLE_EQ(cat->arrow->y(), cat->arrow->centerY + std::abs(std::cos(0.16)) * 3);
    EXPECT_DOUBLE_EQ(cat->effect->scaleX(), 0.8 + std::abs(std::cos(0.02)) * 0.2);
    shop->onPetTap(shop->petsMenu->getOption("bunny"));
    // Read after the cat has lost the selection; from then on a frame must leave its arrow where
    // it is.
    const double y = cat->arrow->y();
    clock->advanceTime(1.0 / 60);
    EXPECT_DOUBLE_EQ(cat->arrow->y(), y);
}

} // namespace
