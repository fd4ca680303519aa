/*
 * Builds the menus shown before and after a play on the generated art, then checks them by their
 * bounds on the stage and by how much of it is lit. A pass of a shape loop calls useShape first,
 * builds the screen, lets it settle, measures it, and takes it down so that the next shape starts
 * with a new one. The fixtures keep open screens in members, so TearDown can dispose of what a
 * test leaves behind, be it by a failed ASSERT or by ending with its menu up. Progress and purse
 * are static fields of Application, set before the screen that reads them is built.
 */
#include "GeneratedScreenFixture.hpp"
#include "src/menu/postplay/PostPlayFixture.hpp"
#include "src/menu/shop/ShopFixture.hpp"

#include "Application.hpp"
#include "engine/data/ObjectiveChallengeData.hpp"
#include "menu/postplay/GameResultLevelSelectMenu.hpp"
#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/ObjectiveLabel.hpp"
#include "menu/postplay/ObjectivesMenu.hpp"
#include "menu/preplay/DistanceLabel.hpp"
#include "menu/preplay/PlanetButton.hpp"
#include "menu/preplay/PrepareGameLevelSelectMenu.hpp"
#include "menu/preplay/PrepareGameObjectivesMenu.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "menu/preplay/PrepareGameSubLevelSelectMenu.hpp"
#include "menu/preplay/SubLevelMenu.hpp"
#include "menu/widgets/ScreenFlash.hpp"
#include "menu/widgets/ShopButton.hpp"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

namespace {

using game::Application;

// The least share of the visible area each screen lights: the planets and sub-levels stand
// on a black backdrop, the results and sub-quests cover most of it. A screen whose art or
// menu went missing lights a few hundredths at most.
constexpr double PLANETS_LIT = 0.06;
// A floor, not a target: litShare has to be above 0.12, so a sub-level screen with 0.12 exactly
// lit fails.
constexpr double SUB_LEVELS_LIT = 0.12;
constexpr double RESULTS_LIT = 0.3;
constexpr double SUB_QUESTS_LIT = 0.25;

// The pre-play frame with the planet and sub-level selections on the generated art.
class PrePlayPicturesTest : public GeneratedScreenFixture<ShopFixture> {
protected:
    // The shape loops reset screen at the end of a pass, so it is still set here only when a test
    // returned early. It is disposed of before the base TearDown, while the rest of the fixture is
    // still standing.
    void TearDown() override {
        if (screen) {
            screen->dispose();
            screen.reset();
        }
        GeneratedScreenFixture::TearDown();
    }
    void open() {
        // The app's shop button, with its attention mark.
        menuHooks->createShopButton = [] {
            return game::ShopButtonSlot{std::make_shared<game::ShopButton>(), [] {}};
        };
        // The screen is created from menuHooks, so the shop button hook has to be in place before
        // this line.
        screen = game::PrepareGameScreen::create(menuHooks);
        scene->addChild(screen);
        settle(3);
    }
    std::shared_ptr<game::PrepareGameScreen> screen;
};

// Every planet with the next and earn buttons, then every sub-level with Launch, lies
// inside the visible area, the planets apart; each picture is drawn, not left black.
TEST_F(PrePlayPicturesTest, DrawsThePlanetsAndTheSubLevelsAtEveryShape) {
    Application::planetLevel_1 = 3;
    Application::currentSubLevel = 2;
    for (const int scale : {1, 2}) {
        for (const auto& shape : SHAPES) {
            SCOPED_TRACE(pictureName("preplay", shape, scale));
            useShape(shape, scale);
            open();
            screen->showLevelMenu();
            settle(3);
            // An ASSERT, because the next line dereferences the pointer. Its early return leaves
            // the screen to TearDown.
            ASSERT_NE(screen->levelSelectMenu(), nullptr);
            const auto& planets = *screen->levelSelectMenu();
            for (std::size_t i = 0; i < planets.planets.size(); ++i) {
                const auto planet = stageBounds(*planets.planets[i]);
                EXPECT_TRUE(inside(planet, visible())) << "planet " << i + 1;
                // Compares a planet only with those before it, so a pair is tested once: the
                // fourth planet (i = 3) is held against 0, 1 and 2, and four planets make six
                // pairs.
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(overlap(planet, stageBounds(*planets.planets[j])))
                        << "planets " << j + 1 << " and " << i + 1;
                }
            }
            EXPECT_TRUE(inside(stageBounds(*planets.nextButton), visible()));
            EXPECT_TRUE(inside(stageBounds(*planets.earnCoinsButton), visible()));
            EXPECT_GT(litShare(*stage), PLANETS_LIT) << "the planets are not drawn";
            // Written before the sub-levels are opened, as the stage then shows another menu.
            writePicture(*stage, pictureName("preplay_planets", shape, scale));
            screen->showSubLevelMenu();
            settle(3);
            const auto& subLevels = *screen->subLevelSelectMenu();
            for (std::size_t i = 0; i < subLevels.subLevelMenu->buttons.size(); ++i) {
                EXPECT_TRUE(inside(stageBounds(*subLevels.subLevelMenu->buttons[i]), visible()))
                    << "sub-level " << i + 1;
            }
            EXPECT_TRUE(inside(stageBounds(*subLevels.launchButton), visible()));
            EXPECT_GT(litShare(*stage), SUB_LEVELS_LIT) << "the sub-levels are not drawn";
            writePicture(*stage, pictureName("preplay_sublevels", shape, scale));
            screen->removeFromParent(true);
            screen.reset();
            // The stack is static and outlives the screen. Without the clear, entries pushed for
            // this shape would still be there when the next screen opens.
            game::NavigationStack::clear();
        }
    }
}

// Opens the sub-levels directly, without the planets, and checks how they share the height: the
// list starts below the distance label and runs to the visible bottom, and the row of sub-levels
// keeps clear of Launch.
TEST_F(PrePlayPicturesTest, TheSubLevelsLeaveTheListRoomAndLaunchClearAtEveryShape) {
    Application::planetLevel_1 = 5;
    Application::tut4 = false;
    for (const auto& shape : SHAPES) {
        SCOPED_TRACE(shape.name);
        useShape(shape, 1);
        open();
        // Measured before the sub-level menu opens, on the frame as open leaves it.
        EXPECT_TRUE(inside(stageBounds(*screen->shopButton.button), visible()))
            << "the shop button and its mark";
        screen->showSubLevelMenu();
        settle(3);
        const auto& menu = *screen->subLevelSelectMenu();
        const auto row = stageBounds(*menu.subLevelMenu);
        EXPECT_FALSE(overlap(row, stageBounds(*menu.launchButton)));
        EXPECT_TRUE(inside(row, visible()));
        // Header and two rows of the list show; the list ends at the visible bottom.
        const auto list = stageBounds(*menu.objectivesMenu);
        // A header of 32 and two rows of 40 make 112, so with the half unit of tolerance a scroll
        // height of 111.5 or more passes.
        EXPECT_GE(menu.objectivesMenu->getScrollHeight(), 32 + 2 * 40 - 0.5);
        // The list's end is its top plus the scroll height, not the height of its bounds, because
        // the part that scrolls into view is what has to meet the visible bottom.
        EXPECT_NEAR(list.y + menu.objectivesMenu->getScrollHeight(), visible().bottom(), 0.5);
        EXPECT_GE(list.y, stageBounds(*menu.shownDistanceLabel()).bottom() - 0.5);
        screen->removeFromParent(true);
        screen.reset();
        game::NavigationStack::clear();
    }
}

// The results screen, its planet panel and the sub-quest screen after a play.
class PostPlayPicturesTest : public GeneratedScreenFixture<PostPlayFixture> {
protected:
    // Disposes of the menus that clear has not taken down, such as the one the award slot test
    // leaves on the scene.
    void TearDown() override {
        for (auto& shown : screens) {
            shown->dispose();
        }
        screens.clear();
        GeneratedScreenFixture::TearDown();
    }
    // Shows a menu in a fixed order: it is placed and added to the scene first, then initialised,
    // then animated in. The caller gets the menu back with its own type, while screens keeps it as
    // a plain display object for clear and TearDown.
    template <class T> std::shared_ptr<T> showOnScene(std::shared_ptr<T> menu) {
        menu->setPosition(400, 250);
        gameScene->addChild(menu);
        menu->init();
        menu->animateIn();
        screens.push_back(menu);
        return menu;
    }
    // Ends one shape's pass. Forgetting the menus after their removal keeps TearDown from
    // disposing of them a second time.
    void clear() {
        for (auto& shown : screens) {
            shown->removeFromParent(true);
        }
        screens.clear();
    }
    std::vector<std::shared_ptr<platform::DisplayObject>> screens;
};

// The results with their panel, planet row and buttons, then the sub-quests with every
// slot, lie inside the visible area; each picture is drawn, not left black.
TEST_F(PostPlayPicturesTest, DrawsTheResultsAndTheSubQuestsAtEveryShape) {
    for (const int scale : {1, 2}) {
        for (const auto& shape : SHAPES) {
            SCOPED_TRACE(pictureName("postplay", shape, scale));
            useShape(shape, scale);
            const auto results = showOnScene(game::GameResultsMenu::create(menuHooks));
            settle(4);
            for (const auto& part : std::vector<std::shared_ptr<platform::DisplayObject>>{
                     results->infoBackground, results->levelSelect, results->retryButton,
                     results->shopButton}) {
                // typeid on the dereferenced pointer gives the type of the actual object, so a
                // failure tells which kind of part stuck out.
                EXPECT_TRUE(inside(stageBounds(*part), visible())) << typeid(*part).name();
            }
            EXPECT_GT(litShare(*stage), RESULTS_LIT) << "the results are not drawn";
            writePicture(*stage, pictureName("results", shape, scale));
            clear();
            openObjectives(5, {0, 1, 3});
            const auto quests = showOnScene(std::make_shared<game::ObjectivesMenu>());
            // The first picture catches the award part way, at 1.6. The bounds and the lit share
            // are read only after 4 more, at 5.6 in all, when the slots have come to rest.
            settle(1.6);
            writePicture(*stage, pictureName("subquests_award", shape, scale));
            settle(4);
            EXPECT_TRUE(inside(stageBounds(*quests->panelBackground), visible()));
            // Slots are numbered from 1, so the loop includes SLOT_COUNT itself.
            for (int slot = 1; slot <= game::ObjectivesMenu::SLOT_COUNT; ++slot) {
                ASSERT_NE(quests->slotAt(slot), nullptr) << "slot " << slot;
                EXPECT_TRUE(inside(stageBounds(*quests->slotAt(slot)), visible()))
                    << "slot " << slot;
            }
            EXPECT_GT(litShare(*stage), SUB_QUESTS_LIT) << "the sub-quests are not drawn";
            writePicture(*stage, pictureName("subquests", shape, scale));
            clear();
        }
    }
}

TEST_F(PostPlayPicturesTest, APlanetBoughtOnTheResultsFlashesTheWholeVisibleArea) {
    for (const auto& shape : SHAPES) {
        SCOPED_TRACE(shape.name);
        useShape(shape, 1);
        // Set again for each shape, because the tap below is a purchase and the planet has to be
        // unowned and affordable when it comes.
        Application::total_paws = 20;
        Application::planet_2 = false;
        auto results = showOnScene(game::GameResultsMenu::create(menuHooks));
        settle(4);
        results->levelSelect->onPlanetTapped(2);
        std::shared_ptr<game::ScreenFlash> flash;
        // The flash has no member to reach it by, so it is looked for among the direct children of
        // the results.
        for (const auto& child : results->children()) {
            if (auto found = std::dynamic_pointer_cast<game::ScreenFlash>(child)) {
                flash = found;
            }
        }
        ASSERT_NE(flash, nullptr);
        // The arguments are the other way round than in the other checks: the flash may reach past
        // the visible area but must not leave a part of it uncovered.
        EXPECT_TRUE(inside(visible(), stageBounds(*flash)));
        clear();
    }
}

TEST_F(PostPlayPicturesTest, AnAwardSlotHoldsItsDescriptionAndItsNewMarkBesideIt) {
    useShape(SHAPES[1], 1);
    auto& result = *Application::sessionResults;
    std::vector<std::shared_ptr<game::ObjectiveChallengeData>> quests;
    // Makes five quests with the ids "1_0" to "1_4" and lists them as the current ones.
    for (int i = 0; i < 5; ++i) {
        quests.push_back(std::make_shared<game::ObjectiveChallengeData>(
            "1_" + std::to_string(i), "Collect a fuel token in a single play", 100));
        result.currentObjectives.push_back(quests.back());
    }
    // Quests 0, 1 and 3 are marked as met and listed as completed too. Both lists refer to the
    // same objects, so the flag set here is seen through either. This has to happen before the
    // menu is built from the result.
    for (const int met : {0, 1, 3}) {
        quests[met]->completed = true;
        result.completedObjectives.push_back(quests[met]);
    }
    auto menu = showOnScene(std::make_shared<game::ObjectivesMenu>());
    settle(6.5);
    // The name is written out here and not built by pictureName, so it does not follow a change of
    // the shape or scale chosen above.
    writePicture(*stage, "subquests_new_16x10_1x");
    const auto slot = menu->slotAt(2);
    // Makes sure the mark really hangs on the slot, since the overlap check below would say little
    // about a mark that is not shown.
    ASSERT_EQ(slot->newMessage->parent(), slot.get());
    const auto frame = stageBounds(*slot->background);
    EXPECT_TRUE(inside(stageBounds(*slot->current->descriptionText), frame));
    EXPECT_FALSE(overlap(stageBounds(*slot->newMessage), stageBounds(*slot->current)));
}

} // namespace
