/*
 * Fingers are played into the shell as touch events with frames between them, and what the player
 * holds is compared before and after. Each test opens one screen, runs its drags over buttons
 * there, and ends with a plain tap on a button of the same screen. That tap must have its effect,
 * which shows that the drags left things unchanged because they were drags and not because the
 * button was dead. Rows within a test share one shell, so each starts from the page or list
 * position the row before it left.
 */
#include "ShellFixture.hpp"

#include "Application.hpp"
#include "display/TouchButton.hpp"
#include "menu/preplay/GetStuffOffer.hpp"
#include "menu/preplay/PrepareGameObjectivesMenu.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "menu/preplay/PrepareGameSubLevelSelectMenu.hpp"
#include "menu/preplay/SubLevelButton.hpp"
#include "menu/preplay/SubLevelMenu.hpp"
#include "menu/rewards/BuyStuffMenu.hpp"
#include "menu/rewards/EarnCoinsContainer.hpp"
#include "menu/rewards/StoreOptionLabel.hpp"
#include "menu/shop/ShopMenu.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "support/PlayerHoldings.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using game::Application;
using platform::Point;
using platform::TouchPhase;

// Every event carries the same id, so the press, the moves and the lift belong to one touch.
constexpr int FINGER = 1;

using Holdings = testsupport::PlayerHoldings;

// Swipes and list drags through the real shell on the generated art, the finger driven as
// the platform drives it: they turn pages and scroll, and they never buy, choose or ask
// for a video, however they end; a tap still does.
class SwipeNeverTapsWiringTest : public ShellFixture {
protected:
    // The counts are set before Play is pressed, as Play decides by them which screens come. 20000
    // coins cover the 17000 pet bought at the end of the pets test, and 30 paws cover the 10-paw
    // hat.
    void SetUp() override {
        ShellFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(runUntil([&] { return current<game::MainMenuScene>() != nullptr; }));
        Application::gamePlays = 3; // Play shows the pre-play screens
        Application::tut7 = true;   // no shop help in the way
        Application::total_coins = 20000;
        Application::total_paws = 30;
        *Application::petMembers("bear").owned = true;
        current<game::MainMenuScene>()->mainMenu()->onPlay();
        // prePlay() is null until the loading scene is current, so it is tested before its menu is
        // asked for.
        ASSERT_TRUE(runUntil([&] { return prePlay() && prePlay()->levelSelectMenu(); }, 600));
        runFrames(120);
    }

    // Works only while the loading scene is current, as SetUp leaves it; null if no shop reached
    // the stage.
    std::shared_ptr<game::ShopMenu> openShop() {
        prePlay()->openShop();
        runFrames(120);
        return find<game::ShopMenu>();
    }

    // The middle of a button's tap area, in stage units.
    static Point middleOf(const game::TouchButton& button) {
        // The area is in the button's own coordinates: with x = -10 and a width of 60, the middle
        // is at 20. The conversion uses the button's present place, so the result is out of date
        // once its page or list moves.
        const platform::Rectangle area = button.getHitArea();
        return button.localToGlobal({area.x + area.width / 2, area.y + area.height / 2});
    }
    // The object a touch at this point would meet, so comparing it with a button also tells
    // whether that button is covered or off the page.
    std::shared_ptr<platform::DisplayObject> under(Point p) const {
        return shell->stage()->hitTest(p);
    }
    void touch(TouchPhase phase, Point p) { shell->onTouch({FINGER, phase, p.x, p.y}); }
    void tap(const game::TouchButton& button) {
        const Point p = middleOf(button);
        touch(TouchPhase::Began, p);
        runFrames(2);
        touch(TouchPhase::Ended, p);
        runFrames(60);
    }

    // A finger put on `start`, moved by (dx, dy) over four frames and, for a drag that
    // comes back, back again; it is lifted at the worst moment: the first frame in which
    // the button it began on is back under it, or else once the page has come to rest.
    // Tells whether the finger was lifted over a button.
    bool swipe(const std::shared_ptr<game::TouchButton>& start, double dx, double dy,
               bool comesBack = false) {
        const Point from = middleOf(*start);
        Point at = from;
        touch(TouchPhase::Began, at);
        runFrames(1);
        // Four equal steps, one a frame: a dx of -81 moves the finger 20.25 units to the left each
        // time. The step is fixed before the loop because `at` changes inside it, and `at` ends on
        // the target, where a second call goes on from.
        const auto moveTo = [&](Point to) {
            const Point step{(to.x - at.x) / 4, (to.y - at.y) / 4};
            for (int i = 0; i < 4; ++i) {
                at = {at.x + step.x, at.y + step.y};
                touch(TouchPhase::Moved, at);
                runFrames(1);
            }
        };
        moveTo({from.x + dx, from.y + dy});
        if (comesBack) {
            moveTo(from);
        }
        // The finger stays down and still while the page moves beneath it, for 40 frames at most.
        for (int frame = 0; frame < 40 && under(at) != start; ++frame) {
            runFrames(1);
        }
        // Looked up before the lift, since the lift and the frames after it may change what lies
        // there.
        const bool onAButton = std::dynamic_pointer_cast<game::TouchButton>(under(at)) != nullptr;
        touch(TouchPhase::Ended, at);
        // Time for the page to settle, so that the next swipe starts from rest.
        runFrames(60);
        return onAButton;
    }
};

TEST_F(SwipeNeverTapsWiringTest, SwipesOverThePetsTurnThePageAndBuyNothing) {
    const auto shop = openShop();
    ASSERT_TRUE(shop);
    const auto& pets = *shop->petsMenu;
    struct Case {
        const char* pet;
        const char* state;
        double dx;
        int pageAfter;
    };
    // Left from the first page to the second, right back; the bear is owned and the
    // chicken is bought part-way, the others are for sale.
    const Case cases[] = {
        {"dog", "for sale", -81, 1},     {"chicken", "for sale", 81, 0},
        {"dog", "for sale", -120, 1},    {"chicken", "for sale", 120, 0},
        {"bear", "owned", -81, 1},       {"chicken", "owned", 81, 0},
        {"bear", "owned", -120, 1},      {"chicken", "owned", 120, 0},
        {"monkey", "for sale", -120, 1},
    };
    // The order matters: a row swiping left leaves page 1, where the next row's chicken is, and
    // that row's swipe right brings back page 0 for the one after.
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.pet) + " (" + row.state + ") by " + std::to_string(row.dx));
        // Only the chicken's first owned row gets here, as SetUp made the bear owned. The change
        // comes before the holdings are noted, so it is not taken for a purchase.
        if (std::string(row.state) == "owned" && !*Application::petMembers(row.pet).owned) {
            *Application::petMembers(row.pet).owned = true;
            shop->invalidate();
        }
        const auto button = pets.getOption(row.pet);
        ASSERT_TRUE(button);
        // A pet on the other page or under something else would make the swipe prove nothing.
        ASSERT_EQ(under(middleOf(*button)), button) << "the pet is on show";
        const Holdings before = Holdings::now();
        const std::string selected = shop->currentPet;
        // A lift over empty space could not buy anything, so the row counts only if some button
        // was under the finger.
        EXPECT_TRUE(swipe(button, row.dx, 0)) << "the finger was lifted beside the pets";
        EXPECT_EQ(pets.getPageIndex(), row.pageAfter) << "the page turns";
        EXPECT_EQ(Holdings::now().differenceFrom(before), "") << "the swipe bought something";
        EXPECT_EQ(shop->currentPet, selected) << "the swipe chose a pet";
    }

    // The last row left the second page showing, and the croc is on it.
    const auto croc = pets.getOption("croc");
    ASSERT_EQ(under(middleOf(*croc)), croc);
    const int coins = Application::total_coins;
    tap(*croc);
    EXPECT_TRUE(*Application::petMembers("croc").owned) << "a tap buys";
    // The swipes spent nothing, so 20000 coins become 3000.
    EXPECT_EQ(Application::total_coins, coins - 17000);
}

TEST_F(SwipeNeverTapsWiringTest, SwipesOverTheHatsTurnThePageAndBuyNothing) {
    const auto shop = openShop();
    ASSERT_TRUE(shop);
    shop->onBuyHatsTap();
    runFrames(60);
    // The hats are a pager inside the pets menu, with a page index of their own.
    const auto& hats = *shop->petsMenu->hats;
    struct Case {
        int hat; // index in the cat's list
        const char* kind;
        double dx;
        int pageAfter;
    };
    // Index 0 is no hat (owned), 1 to 3 the cat's own hats for sale, the rest won hats.
    const Case cases[] = {
        {2, "for sale", -81, 1},    {8, "won, locked", 81, 0},  {3, "for sale", -120, 1},
        {9, "won, locked", 120, 0}, {1, "for sale", -120, 1},   {8, "won, locked", 120, 0},
        {0, "owned", -81, 1},       {10, "won, locked", 81, 0},
    };
    // As with the pets, the rows alternate between the pages; the last one returns to the first
    // page, where hat 2 is tapped afterwards.
    for (const Case& row : cases) {
        SCOPED_TRACE("hat " + std::to_string(row.hat) + " (" + row.kind + ") by " +
                     std::to_string(row.dx));
        const auto button = hats.getOption(row.hat);
        ASSERT_TRUE(button);
        ASSERT_EQ(under(middleOf(*button)), button) << "the hat is on show";
        const Holdings before = Holdings::now();
        swipe(button, row.dx, 0);
        EXPECT_EQ(hats.getPageIndex(), row.pageAfter) << "the page turns";
        EXPECT_EQ(Holdings::now().differenceFrom(before), "") << "the swipe bought or put on a hat";
        // A question about a locked hat changes no holdings, so it needs a check of its own.
        EXPECT_EQ(find<game::InstructionsMessageContainer>(), nullptr)
            << "the swipe asked how to win a hat";
    }

    const int paws = Application::total_paws;
    tap(*hats.getOption(2));
    EXPECT_EQ(Application::total_paws, paws - 10) << "a tap buys";
}

TEST_F(SwipeNeverTapsWiringTest, DragsThatScrollTheSubQuestsChooseAndLaunchNothing) {
    // Unlocked twice so that there is a second button, unlocked[1], to drag from.
    Application::addSubLevelUnlocked(1);
    Application::addSubLevelUnlocked(1);
    prePlay()->showSubLevelMenu();
    runFrames(150);
    const auto screen = prePlay()->subLevelSelectMenu();
    ASSERT_TRUE(screen);
    const auto list = screen->objectivesMenu;
    const std::shared_ptr<game::TouchButton> second = screen->subLevelMenu->unlocked[1];
    ASSERT_TRUE(second);
    // Were sub-level 2 chosen already, a drag that chose it again would change nothing and go
    // unnoticed.
    ASSERT_NE(Application::currentSubLevel, 2u);
    struct Case {
        const char* name;
        std::shared_ptr<game::TouchButton> start;
        double dy;
    };
    for (const Case& row :
         {Case{"from sub-level 2, down", second, 40}, Case{"from sub-level 2, up", second, -60},
          Case{"from Launch, down", screen->launchButton, 40}}) {
        SCOPED_TRACE(row.name);
        const Holdings before = Holdings::now();
        // The finger returns to its start, so the list may end where it began; only the largest
        // offset on the way shows that it moved.
        double furthest = 0;
        const auto watch = list->getContainer();
        // The list moves with the drag; its largest offset tells that it did.
        const Point from = middleOf(*row.start);
        touch(TouchPhase::Began, from);
        runFrames(1);
        for (int i = 1; i <= 8; ++i) {
            // Out in four steps and back in four: a dy of 40 gives offsets 10, 20, 30, 40, 30, 20,
            // 10 and 0.
            const double y = from.y + row.dy * (i <= 4 ? i : 8 - i) / 4;
            touch(TouchPhase::Moved, {from.x, y});
            runFrames(1);
            furthest = std::max(furthest, std::abs(watch->y()));
        }
        // Pressed and lifted on the same button is the drag most like a tap, so the row must
        // really end that way.
        ASSERT_EQ(under(from), row.start) << "the finger ends on the button it began on";
        touch(TouchPhase::Ended, from);
        // The list can go on moving after the lift, so its offset is followed for another 60
        // frames.
        for (int i = 0; i < 60; ++i) {
            runFrames(1);
            furthest = std::max(furthest, std::abs(watch->y()));
        }
        EXPECT_GT(furthest, 1) << "the list scrolled";
        EXPECT_EQ(Holdings::now().differenceFrom(before), "") << "the drag chose a sub-level";
        // The same menu object must still be there, which a launch into the play would have ended.
        EXPECT_EQ(prePlay()->subLevelSelectMenu(), screen) << "the drag launched the play";
    }

    tap(*second);
    EXPECT_EQ(Application::currentSubLevel, 2u) << "a tap chooses";
}

TEST_F(SwipeNeverTapsWiringTest, DragsThatScrollTheRewardsAskForNoVideo) {
    game::GetStuffOffer::openRewards(*prePlay()->menuHooks, 0, nullptr);
    runFrames(150);
    std::shared_ptr<game::TouchButton> earn;
    const auto rewards = find<game::BuyStuffMenu>();
    ASSERT_TRUE(rewards);
    const auto label = findUnder<game::StoreOptionLabel>(*rewards);
    ASSERT_TRUE(label);
    // The first store option found under the rewards menu supplies the button for both drags and
    // the tap.
    earn = label->buyButton;
    for (const double dy : {40.0, -40.0}) {
        SCOPED_TRACE(dy);
        const Holdings before = Holdings::now();
        // With the way back asked for, the finger goes 40 units out and returns, to be lifted over
        // the button it began on if that is there again.
        EXPECT_TRUE(swipe(earn, 0, dy, true));
        EXPECT_EQ(find<game::EarnCoinsContainer>(), nullptr) << "the drag asked for a video";
        EXPECT_EQ(Holdings::now().differenceFrom(before), "");
    }
    tap(*earn);
    // This also shows that the search used in the loop does find the container once it is open.
    EXPECT_NE(find<game::EarnCoinsContainer>(), nullptr) << "a tap asks for a video";
}

} // namespace
