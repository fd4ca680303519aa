#include "GeneratedScreenFixture.hpp"
#include "PostPlayFixture.hpp"
#include "ShopFixture.hpp"

#include "Application.hpp"
#include "engine/data/ObjectiveChallengeData.hpp"
#include "menu/GameResultLevelSelectMenu.hpp"
#include "menu/GameResultsMenu.hpp"
#include "menu/ObjectivesMenu.hpp"
#include "menu/PrepareGameScreen.hpp"
#include "menu/PrepareGameSubLevelSelectMenu.hpp"

#include <gtest/gtest.h>

namespace {

using game::Application;

// The pre-play frame with the planet and sub-level selections on the generated art.
class PrePlayPicturesTest : public GeneratedScreenFixture<ShopFixture> {
protected:
    void TearDown() override {
        if (screen) {
            screen->dispose();
            screen.reset();
        }
        GeneratedScreenFixture::TearDown();
    }
    void open() {
        screen = game::PrepareGameScreen::create();
        scene->addChild(screen);
        settle(3);
    }
    std::shared_ptr<game::PrepareGameScreen> screen;
};

TEST_F(PrePlayPicturesTest, DrawsThePlanetsAndTheSubLevelsAtEveryShape) {
    Application::planetLevel_1 = 3;
    Application::currentSubLevel = 2;
    for (const int scale : {1, 2}) {
        for (const auto& shape : SHAPES) {
            useShape(shape, scale);
            open();
            writePicture(*stage, pictureName("preplay_planets", shape, scale));
            screen->showSubLevelMenu();
            settle(3);
            writePicture(*stage, pictureName("preplay_sublevels", shape, scale));
            screen->removeFromParent(true);
            screen.reset();
            game::NavigationStack::clear();
        }
    }
}

// The results screen, its planet panel and the sub-quest screen after a play.
class PostPlayPicturesTest : public GeneratedScreenFixture<PostPlayFixture> {
protected:
    void TearDown() override {
        for (auto& shown : screens) {
            shown->dispose();
        }
        screens.clear();
        GeneratedScreenFixture::TearDown();
    }
    template <class T> std::shared_ptr<T> showOnScene(std::shared_ptr<T> menu) {
        menu->setPosition(400, 250);
        gameScene->addChild(menu);
        menu->init();
        menu->animateIn();
        screens.push_back(menu);
        return menu;
    }
    void clear() {
        for (auto& shown : screens) {
            shown->removeFromParent(true);
        }
        screens.clear();
    }
    std::vector<std::shared_ptr<platform::DisplayObject>> screens;
};

TEST_F(PostPlayPicturesTest, DrawsTheResultsAndTheSubQuestsAtEveryShape) {
    for (const int scale : {1, 2}) {
        for (const auto& shape : SHAPES) {
            useShape(shape, scale);
            showOnScene(game::GameResultsMenu::create());
            settle(4);
            writePicture(*stage, pictureName("results", shape, scale));
            clear();
            openObjectives(5, {0, 1, 3});
            showOnScene(std::make_shared<game::ObjectivesMenu>());
            settle(1.6);
            writePicture(*stage, pictureName("subquests_award", shape, scale));
            settle(4);
            writePicture(*stage, pictureName("subquests", shape, scale));
            clear();
        }
    }
}

} // namespace
