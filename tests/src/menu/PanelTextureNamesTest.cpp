/*
 * Builds each panel over tiny textures named by the asset tool's table, then walks its display
 * tree and lists the images left without a texture. Set up turns the table into textures,
 * collectBlank gathers the paths of blank images, and expectEveryImageTextured reports them under
 * the name of the panel.
 */
#include "PanelFixture.hpp"

#include "global/TextureLookup.hpp"
#include "menu/BuyStuffMenu.hpp"
#include "menu/EarnCoinsContainer.hpp"
#include "menu/PauseButton.hpp"
#include "menu/PauseMenu.hpp"
#include "menu/SettingsMenu.hpp"
#include "platform/display/Image.hpp"

#include <fstream>
#include <sstream>

namespace {

// The panels built over the generated texture names only: an image left without a
// texture names something the game does not have.
class PanelTextureNamesTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // A new store replaces the one from the base set up, so no texture added earlier can hide
        // a missing name.
        game::GlobalServices::assets = std::make_shared<platform::AssetManager>(renderer, "/none");
        std::ifstream table(std::string(FLUXPAWS_SOURCE_DIR) + "/tools/assetgen/texture_names.txt");
        std::string line;
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string set, name;
            int frames = 0;
            // Blank lines, comments and rows that do not read as set, name and frame count are
            // skipped.
            if (line.empty() || line[0] == '#' || !(fields >> set >> name >> frames)) {
                continue;
            }
            // A count of 0 means a single picture under its plain name, and the loop below does
            // nothing. A count of 3 gives frames 0, 1 and 2, each named by textureFrameName.
            if (frames == 0) {
                addTexture(name, 8, 8);
            }
            for (int frame = 0; frame < frames; ++frame) {
                addTexture(game::textureFrameName(name, frame), 8, 8);
            }
        }
    }

    static void collectBlank(platform::DisplayObject& object, std::vector<std::string>& blank,
                             const std::string& path) {
        if (auto* image = dynamic_cast<platform::Image*>(&object); image && !image->texture()) {
            blank.push_back(path);
        }
        if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
            for (int i = 0; i < container->numChildren(); ++i) {
                // The path grows by the child index at each level: "settings panel/2/0" is the
                // first child of the panel's third child.
                collectBlank(*container->getChildAt(i), blank, path + "/" + std::to_string(i));
            }
        }
    }

    void expectEveryImageTextured(platform::DisplayObject& screen, const std::string& what) {
        std::vector<std::string> blank;
        // All blanks are gathered before the check, so one failure lists every one of them.
        collectBlank(screen, blank, what);
        EXPECT_TRUE(blank.empty()) << what << ": " << testing::PrintToString(blank);
    }
};

TEST_F(PanelTextureNamesTest, EveryPanelFindsItsTextures) {
    for (bool muted : {false, true}) {
        // Set before the panel is created, so that each pass builds it in the other mute state.
        game::Application::isMuted = muted;
        auto pause = game::PauseMenu::create();
        expectEveryImageTextured(*pause, muted ? "pause panel, muted" : "pause panel");
        pause->dispose();
    }
    auto settings = game::SettingsMenu::create();
    expectEveryImageTextured(*settings, "settings panel");
    settings->dispose();
    auto rewards = game::BuyStuffMenu::create();
    rewards->scrollToProduct("zv_earn_coins");
    expectEveryImageTextured(*rewards, "rewards screen");
    rewards->dispose();
    auto video = game::EarnCoinsContainer::create("reward-coins");
    expectEveryImageTextured(*video, "video overlay");
    video->animateOut();
    auto button = game::PauseButton::create();
    expectEveryImageTextured(*button, "pause button");
    button->dispose();
}

} // namespace
