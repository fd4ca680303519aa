/*
 * Builds the main menu of each planet and the pre-play screens in several states, and fails when
 * an image in them has no texture. Set up fills the store with every generated name before any
 * screen exists, so a miss points at the name asked for and not at the art. Each test sets the
 * Application state a screen depends on before it builds or opens that screen.
 */
#include "MenuFixture.hpp"

#include "menu/MainMenu.hpp"
#include "menu/MuteButton.hpp"
#include "menu/preplay/PlanetButton.hpp"
#include "menu/preplay/PrepareGameLevelSelectMenu.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "menu/preplay/PrepareGameSubLevelSelectMenu.hpp"

#include "support/GeneratedTextureNames.hpp"

using game::Application;

namespace {

using testsupport::expectEveryImageTextured;

// Every texture the generated sets hold, as tiny textures in the main store: a screen
// whose image finds nothing asks for a name the game does not have.
class MenuTextureNamesTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        for (const auto& name : testsupport::generatedTextureNames()) {
            addTexture(name, 8, 8);
        }
    }
};

TEST_F(MenuTextureNamesTest, MainMenuOfEveryPlanet) {
    for (std::uint32_t planet = 1; planet <= 4; ++planet) {
        Application::loadedLevel = planet;
        const auto menu = game::MainMenu::create(menuHooks);
        // Puffs too.
        for (int frame = 0; frame < 12; ++frame) {
            // A pet puffs on every tenth count of its frames, so 12 frames take in a puff wherever
            // the count starts.
            menu->advanceTime(1.0 / 60);
        }
        expectEveryImageTextured(*menu, "main menu " + std::to_string(planet));
        menu->dispose();
    }
}

TEST_F(MenuTextureNamesTest, PrePlayScreensInEveryState) {
    Application::planet_2 = true;
    Application::planetLevel_2 = 3;
    Application::planetProgress_2 = {3, 1, 0, 0, 0};
    Application::lvl_2_objectives->getLevelChallenges(1).front()->completed = true;
    const auto frame = game::PrepareGameScreen::create(menuHooks);
    frame->showLevelMenu();
    expectEveryImageTextured(*frame, "planet selection");
    for (const auto& planet : frame->levelSelectMenu()->planets) {
        for (int state : {0, 1, 2}) {
            planet->setState(state);
            expectEveryImageTextured(*planet, "planet state " + std::to_string(state));
        }
    }
    // Planet 2 is the one given its progress and a completed challenge above.
    Application::selectedLevel = 2;
    frame->showSubLevelMenu();
    expectEveryImageTextured(*frame, "sub-level selection");
    const auto dark = game::PlanetButton::create(game::getImage("planet1"), true);
    dark->setState(game::PlanetButton::STATE_LOCKED);
    expectEveryImageTextured(*dark, "dark planet button");
    dark->dispose();
    frame->dispose();
}

} // namespace
