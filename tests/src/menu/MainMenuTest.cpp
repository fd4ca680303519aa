/*
 * Checks the main menu and the parts it is built from: scene changes, the storage warning, the
 * per-frame motion, the layers that depend on the planet, and the mute button. The fixture gives a
 * scene holder factories that make real menu and loading scenes and keeps only weak pointers to
 * the results, so a test can see an old scene go away. Tests of the warning set the Application
 * state first and then show the menu scene again, because they look at a newly built menu. Motion
 * tests call advanceTime themselves, which makes frame counts exact.
 */
#include "MenuFixture.hpp"

#include "ScrollingImage.hpp"
#include "constants/WorldConstants.hpp"
#include "display/ImageButton.hpp"
#include "menu/BackgroundContainer.hpp"
#include "menu/GroundContainer.hpp"
#include "menu/MainMenu.hpp"
#include "menu/MuteButton.hpp"
#include "menu/PetDisplayObject.hpp"
#include "menu/PetsContainer.hpp"
#include "menu/SmokeParticleDisplayObject.hpp"
#include "menu/StorageNotAvailableMessage.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "support/FakeAssetLoader.hpp"
#include "utils/AnimateableList.hpp"

using game::Application;
using game::MainMenu;
using game::NavigationStack;

namespace {

// A main-menu scene around the menu under test, as the running app has it.
class MenuScene : public game::DefaultScene {
public:
    explicit MenuScene(game::MenuHooksPtr menuHooks)
        : menu(MainMenu::create(std::move(menuHooks))) {
        addChild(menu);
    }
    // The base class puts the scene on display before the menu starts. removeFromDisplay mirrors
    // this order, so the menu stops before the base class takes the scene down.
    void addToDisplay() override {
        DefaultScene::addToDisplay();
        menu->start();
    }
    void removeFromDisplay() override {
        menu->stop();
        DefaultScene::removeFromDisplay();
    }
    // Lives as long as the scene does, so when the holder drops the scene the weak pointer in the
    // fixture can expire.
    std::shared_ptr<MainMenu> menu;
};

class MainMenuTest : public MenuFixture {
protected:
    // The base set up comes first because building a menu needs the shared services. The planet
    // numbers are set before showMainMenuScene, which builds the first menu from them.
    void SetUp() override {
        MenuFixture::SetUp();
        recordOverlays();
        Application::loadedLevel = 1;
        Application::currentLevel = 1;
        // The factories are told apart by position: menu, loading, then a plain scene for the
        // third slot. Each runs when the holder needs that scene, so a second showing of the menu
        // makes a second MenuScene.
        holder = std::make_shared<game::MainScene>(game::MainScene::Factories{
            [this] {
                auto scene = std::make_shared<MenuScene>(menuHooks);
                // Set up already builds one menu, so a test starts with this at 1.
                ++menusMade;
                lastMenu = scene->menu;
                return scene;
            },
            [this] {
                game::GameLoadingScene::Store store;
                store.loader = loader;
                store.mainStoreHasGameAtlas = [] { return true; };
                auto scene = std::make_shared<game::GameLoadingScene>(store, timers, menuHooks);
                loading = scene;
                return scene;
            },
            [] { return std::make_shared<game::DefaultScene>(); }});
        holder->showMainMenuScene();
    }
    // Null once the menu is gone. The result owns the menu while a caller keeps it, so a test of
    // its release must store it as a weak pointer.
    std::shared_ptr<MainMenu> menu() { return lastMenu.lock(); }

    std::shared_ptr<testsupport::FakeAssetLoader> loader =
        std::make_shared<testsupport::FakeAssetLoader>();
    // Weak, so that the fixture does not prolong the life of a menu the holder has let go.
    std::weak_ptr<MainMenu> lastMenu;
    std::weak_ptr<game::GameLoadingScene> loading;
    int menusMade = 0;
};

TEST_F(MainMenuTest, TheVeryFirstPlayGoesStraightToLoading) {
    Application::gamePlays = 0;
    const std::weak_ptr<MainMenu> old = menu();
    // The temporary from menu() lasts to the end of this statement, so the menu survives its own
    // call. By the next line no owner may be left, and a strong pointer forgotten in a callback
    // would show up there.
    menu()->onPlay();
    EXPECT_TRUE(old.expired());
    const auto scene = loading.lock();
    ASSERT_NE(scene, nullptr);
    // On the first play the message is on the scene at once. In the next test it has no parent,
    // because the pre-play screens come first.
    EXPECT_EQ(scene->loadingMessage()->parent(), scene.get());
    EXPECT_EQ(NavigationStack::getLength(), 1);
}

TEST_F(MainMenuTest, LaterPlaysWaitOnThePrePlayScreensAndBackBuildsANewMenu) {
    Application::gamePlays = 3;
    menu()->onPlay();
    const auto scene = loading.lock();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->loadingMessage()->parent(), nullptr);
    ASSERT_EQ(NavigationStack::getLength(), 1);
    // Runs the one entry the loading scene left on the stack, as the back key would. It leads to
    // the menu factory again, which takes menusMade from 1 to 2.
    NavigationStack::triggerLast();
    EXPECT_EQ(menusMade, 2);
    EXPECT_NE(menu(), nullptr);
    EXPECT_NE(game::MainScene::currentScene(), scene);
}

TEST_F(MainMenuTest, SettingsOpenOverTheHolderAndCloseByTheBackKey) {
    menu()->onShowSettingsTap();
    ASSERT_EQ(count("settings"), 1);
    // The overlay is a child of the holder, not of the menu or its scene.
    EXPECT_EQ(made.back()->view->parent(), holder.get());
    EXPECT_EQ(made.back()->animatedIn, 1);
    NavigationStack::triggerLast();
    EXPECT_EQ(made.back()->animatedOut, 1);
}

TEST_F(MainMenuTest, StorageWarningShowsOnlyWhileSavesFail) {
    EXPECT_EQ(menu()->storageMessage, nullptr);
    Application::lastSaveFailed = true;
    // The menu from set up was built while saves still worked, so the changed flag is checked on a
    // new one.
    holder->showMainMenuScene();
    ASSERT_NE(menu()->storageMessage, nullptr);
    EXPECT_EQ(menu()->storageMessage->parent(), menu().get());
    // The last child is drawn on top, so nothing else in the menu can cover the warning.
    EXPECT_EQ(menu()->getChildIndex(menu()->storageMessage.get()), menu()->numChildren() - 1);
    Application::lastSaveFailed = false;
    holder->showMainMenuScene();
    EXPECT_EQ(menu()->storageMessage, nullptr);
}

TEST_F(MainMenuTest, StorageWarningShowsOnlyWhenTheFolderReportsNoFreeBytes) {
    struct Case {
        const char* name;
        bool folder;
        // Zero and empty are different answers: zero says the query worked and found no room,
        // while empty says it failed, which must not raise the warning.
        std::optional<std::uint64_t> freeBytes;
        bool shown;
    };
    const Case cases[] = {
        {"no bytes free", true, 0, true},
        {"room left", true, std::uint64_t{1} << 20, false},
        {"query failed", true, std::nullopt, false},
        {"no folder set", false, 0, false},
    };
    for (const Case& c : cases) {
        // Both the free bytes and the environment have to be in place before the menu is built.
        // The last case reports 0 bytes just as the first does, but has an empty folder path, so
        // it expects no warning.
        space->setFreeBytes(c.freeBytes);
        Application::setEnvironment(
            {c.folder ? dir.path() : std::filesystem::path{}, &timers, writer, space});
        holder->showMainMenuScene();
        EXPECT_EQ(menu()->storageMessage != nullptr, c.shown) << c.name;
    }
}

// A profile left unread is never written that launch: every menu built says so, in words
// of its own, over any other storage trouble.
TEST_F(MainMenuTest, StorageWarningSaysWhenTheProgressCannotBeSavedThisTime) {
    using Message = game::StorageNotAvailableMessage;
    struct Case {
        const char* name;
        bool unread;
        bool lastSaveFailed;
        const char* text; // none: no warning
    };
    // The second row sets both flags and expects the unread text, which fixes the priority between
    // the two messages.
    const Case cases[] = {
        {"profile left unread", true, false, Message::PROFILE_UNREAD_TEXT},
        {"left unread and a write failed", true, true, Message::PROFILE_UNREAD_TEXT},
        {"a write failed", false, true, Message::NO_SPACE_TEXT},
        {"all well", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::isProfileLeftUnread = c.unread;
        Application::lastSaveFailed = c.lastSaveFailed;
        for (int menuShown = 0; menuShown < 2; ++menuShown) {
            holder->showMainMenuScene();
            // A reference into the menu is fine after the temporary from menu() ends, because the
            // current scene still owns the menu.
            const auto& warning = menu()->storageMessage;
            ASSERT_EQ(warning != nullptr, c.text != nullptr);
            if (warning) {
                EXPECT_EQ(warning->text(), c.text);
                EXPECT_EQ(warning->parent(), menu().get());
            }
        }
    }
    // These are static members that outlive the test, so they are put back by hand.
    Application::isProfileLeftUnread = Application::lastSaveFailed = false;
}

TEST_F(MainMenuTest, OnlyTheMenuIsOnTheFrameClockAndOnlyWhileShown) {
    // The strong pointer keeps the old menu's address taken. Without it the new menu could be
    // allocated in the same place, and the second lookup would find the wrong object.
    const auto shown = menu();
    EXPECT_TRUE(clock->contains(shown.get()));
    holder->showMainMenuScene();
    EXPECT_FALSE(clock->contains(shown.get()));
}

TEST_F(MainMenuTest, PetsEmitAPuffEveryTenFramesAndEachLivesSixtyFrames) {
    const auto pets = menu()->pets;
    const auto& pet = *pets->pet1;
    const int start = pet.frameCount;
    EXPECT_GE(start, 0);
    EXPECT_LE(start, 40);
    // Frames until the count reaches the next multiple of ten: a start of 20 gives 10 and a start
    // of 23 gives 7. The loop below runs one frame fewer, so the single call after it is the one
    // that makes the puff.
    const int firstPuff = 10 - start % 10;
    for (int frame = 1; frame < firstPuff; ++frame) {
        pets->advanceTime(1.0 / 60);
    }
    const auto before = pets->animateables->objects.size();
    pets->advanceTime(1.0 / 60);
    // Greater, not one more, so that several puffs made in the same frame also pass. The newest is
    // at the back of the list.
    ASSERT_GT(pets->animateables->objects.size(), before);
    const auto puff = std::dynamic_pointer_cast<game::SmokeParticleDisplayObject>(
        pets->animateables->objects.back());
    ASSERT_NE(puff, nullptr);
    // Index 0 is drawn first, so the puff is behind all other children.
    EXPECT_EQ(pets->getChildIndex(puff.get()), 0);
    // Its first step is in the frame that made it: 60 steps in all.
    EXPECT_EQ(puff->lifeTime, 59);
    // Steps 2 to 59 bring lifeTime from 59 down to 1 with the puff still alive. The call after the
    // loop is step 60, which ends it.
    for (int step = 2; step < 60; ++step) {
        pets->advanceTime(1.0 / 60);
        ASSERT_FALSE(puff->isDisposed()) << step;
    }
    pets->advanceTime(1.0 / 60);
    EXPECT_TRUE(puff->isDisposed());
    EXPECT_EQ(puff->parent(), nullptr);
}

TEST_F(MainMenuTest, StepsAreFixedWhateverTheFrameTime) {
    const auto first = MainMenu::create(menuHooks);
    const auto second = MainMenu::create(menuHooks);
    // Same draws, same start: one frame of 1/60 s and one of 2 s end in the same place.
    first->advanceTime(1.0 / 60);
    // Two seconds would be 120 frames of 1/60 s, so any use of the passed time would pull the two
    // menus apart.
    second->advanceTime(2.0);
    EXPECT_DOUBLE_EQ(first->logo->y(), second->logo->y());
    EXPECT_DOUBLE_EQ(first->pets->x(), second->pets->x());
    EXPECT_DOUBLE_EQ(first->ground->floorContainer->x(), second->ground->floorContainer->x());
    // One step moves the near layer by 12 and the far one by 6, half as fast.
    EXPECT_DOUBLE_EQ(first->background->midground->offsetX, 12);
    EXPECT_DOUBLE_EQ(first->background->background->offsetX, 6);
    EXPECT_DOUBLE_EQ(first->pets->x(), 50);
    // One step covers a fifth of the way from 700 to 305, which is 79 units and gives 621.
    EXPECT_DOUBLE_EQ(first->pets->y(), 700 + (305 - 700) / 5.0);
    // These menus were created outside the holder, so the test disposes of them itself.
    first->dispose();
    second->dispose();
}

TEST_F(MainMenuTest, GroundScrollsNineUnitsAFrameAndWrapsByTwoTiles) {
    game::GroundContainer ground(1);
    double x = 0;
    for (int frame = 0; frame < 40; ++frame) {
        ground.advanceTime(1.0 / 60);
        x -= 9;
        // The position is tracked here separately from the container. Frame 6 would reach -54 and
        // becomes 46, frame 17 would reach -53 and becomes 47. The 40 frames take in four such
        // wraps.
        if (x < -50) {
            x += 100;
        }
        ASSERT_DOUBLE_EQ(ground.floorContainer->x(), x) << frame;
    }
}

TEST_F(MainMenuTest, TheFarLayerSitsByTheLoadedPlanet) {
    // The textures are registered before the containers are built, with known sizes for the layout
    // sums below.
    addTexture("background", 840, 420);
    addTexture("midground", 840, 210);
    struct Case {
        int planet;
        double raise; // negative: top aligned
    };
    for (const Case c : {Case{1, 220}, Case{2, -1}, Case{3, 140}, Case{4, 140}}) {
        game::BackgroundContainer layers(c.planet);
        const auto& mid = *layers.midground;
        const auto& far = *layers.background;
        EXPECT_DOUBLE_EQ(mid.width(), 840);
        if (c.raise < 0) {
            EXPECT_DOUBLE_EQ(far.y(), 0) << c.planet;
        } else {
            // The bottom of the far layer lies above the bottom of the near one. The raise is in
            // the near layer's unscaled units, hence the factor: at a scaleY of 1, planet 1 leaves
            // 220 units between the two edges.
            EXPECT_DOUBLE_EQ(far.y() + far.height(),
                             mid.y() + mid.height() - c.raise * mid.scaleY())
                << c.planet;
        }
    }
}

TEST_F(MainMenuTest, GroundUsesTheLoadedPlanetsTiles) {
    // The last number in the name is the planet. The tile_2 texture is expected in the top row and
    // tile_1 in the row below it.
    const auto floor = addTexture("tile_2_2", 56, 56);
    const auto soil = addTexture("tile_1_2", 56, 56);
    game::GroundContainer ground(2);
    const auto& strip = *ground.floorContainer;
    // 22 columns in 4 rows make 88 children. They are added row by row, so child 0 starts the
    // first row and child 22 the second.
    const int columns = 16 + 6;
    ASSERT_EQ(strip.numChildren(), columns * 4);
    EXPECT_EQ(std::static_pointer_cast<platform::Image>(strip.getChildAt(0))->texture(), floor);
    EXPECT_EQ(std::static_pointer_cast<platform::Image>(strip.getChildAt(columns))->texture(),
              soil);
}

// Exposes the release of a touch inside the button.
class TappableMuteButton : public game::MuteButton {
public:
    void release() { onTouchReleaseInside(); }
};

TEST_F(MainMenuTest, MuteButtonShowsTheFlagWhenBuiltAndFlipsItOnTap) {
    // The variables are named for the state shown, not for the texture: hudMuteOffButton appears
    // while sound is on, hudMuteOnButton while it is muted.
    const auto on = addTexture("hudMuteOffButton", 50, 50);
    const auto muted = addTexture("hudMuteOnButton", 50, 50);
    // Set before the button is built, since the button takes its first look from the flag.
    Application::isMuted = true;
    auto button = std::make_shared<TappableMuteButton>();
    EXPECT_TRUE(button->getIsToggled());
    EXPECT_EQ(button->background->texture(), muted);
    button->release();
    EXPECT_FALSE(Application::isMuted);
    EXPECT_FALSE(button->getIsToggled());
    EXPECT_EQ(button->background->texture(), on);
    button->release();
    EXPECT_TRUE(Application::isMuted);
    EXPECT_EQ(button->background->texture(), muted);
    // The second tap left the static flag on, so it is cleared for whatever runs next.
    Application::isMuted = false;
    button->dispose();
}

} // namespace
