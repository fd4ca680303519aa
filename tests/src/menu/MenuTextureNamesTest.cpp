#include "MenuFixture.hpp"

#include "global/TextureLookup.hpp"
#include "menu/MainMenu.hpp"
#include "menu/MuteButton.hpp"
#include "menu/PlanetButton.hpp"
#include "menu/PrepareGameLevelSelectMenu.hpp"
#include "menu/PrepareGameScreen.hpp"
#include "menu/PrepareGameSubLevelSelectMenu.hpp"
#include "platform/display/Image.hpp"

#include <fstream>
#include <sstream>

using game::Application;

namespace {

// Every texture the generated sets hold, as tiny textures in the main store: a screen
// whose image finds nothing asks for a name the game does not have.
class MenuTextureNamesTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        std::ifstream table(std::string(FLUXPAWS_SOURCE_DIR) + "/tools/assetgen/texture_names.txt");
        std::string line;
        while (std::getline(table, line)) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            std::istringstream fields(line);
            std::string set, name;
            int frames = 0;
            if (!(fields >> set >> name >> frames)) {
                continue;
            }
            if (frames == 0) {
                addTexture(name, 8, 8);
            }
            for (int frame = 0; frame < frames; ++frame) {
                addTexture(game::textureFrameName(name, frame), 8, 8);
            }
        }
    }
    // Images without a texture anywhere under the object, by their parent chain.
    static void collectBlank(platform::DisplayObject& object, std::vector<std::string>& blank,
                             const std::string& path) {
        if (auto* image = dynamic_cast<platform::Image*>(&object); image && !image->texture()) {
            blank.push_back(path);
        }
        if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
            for (int i = 0; i < container->numChildren(); ++i) {
                collectBlank(*container->getChildAt(i), blank, path + "/" + std::to_string(i));
            }
        }
    }
    void expectEveryImageTextured(platform::DisplayObject& screen, const std::string& what) {
        std::vector<std::string> blank;
        collectBlank(screen, blank, what);
        EXPECT_TRUE(blank.empty()) << what << ": " << testing::PrintToString(blank);
    }
};

TEST_F(MenuTextureNamesTest, MainMenuOfEveryPlanet) {
    for (std::uint32_t planet = 1; planet <= 4; ++planet) {
        Application::loadedLevel = planet;
        const auto menu = game::MainMenu::create();
        // Puffs too.
        for (int frame = 0; frame < 12; ++frame) {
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
    const auto frame = game::PrepareGameScreen::create();
    frame->showLevelMenu();
    expectEveryImageTextured(*frame, "planet selection");
    for (const auto& planet : frame->levelSelectMenu()->planets) {
        for (int state : {0, 1, 2}) {
            planet->setState(state);
            expectEveryImageTextured(*planet, "planet state " + std::to_string(state));
        }
    }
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
