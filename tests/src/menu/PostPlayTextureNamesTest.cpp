/*
 * Builds the post-play menus over a store that has a tiny texture for each name in the generated
 * table, then searches their display trees for images without one. SetUp fills the store before a
 * menu exists, collectBlank walks a tree and notes where the blanks are, and expectTextured turns
 * these into one failure that lists them all.
 */
#include "PostPlayFixture.hpp"

#include "global/TextureLookup.hpp"
#include "menu/GameResultsMenu.hpp"
#include "menu/GameWinMessage.hpp"
#include "menu/ObjectivesMenu.hpp"
#include "platform/display/Image.hpp"

#include <fstream>
#include <sstream>

using game::Application;

namespace {

// The generated sets' textures as tiny textures in the main store: a post-play image that
// finds nothing asks for a name the game does not have.
class PostPlayTextureNamesTest : public PostPlayFixture {
protected:
    void SetUp() override {
        PostPlayFixture::SetUp();
        std::ifstream table(std::string(FLUXPAWS_SOURCE_DIR) + "/tools/assetgen/texture_names.txt");
        std::string line;
        while (std::getline(table, line)) {
            // A line holds a set, a name and a frame count, and lines that do not parse are
            // skipped. A count of 0 adds one texture under the plain name. A count of 3 adds
            // three, under the names textureFrameName gives for frames 0, 1 and 2.
            std::istringstream fields(line);
            std::string set, name;
            int frames = 0;
            if (line.empty() || line[0] == '#' || !(fields >> set >> name >> frames)) {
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

    // Walks the tree depth first. The path is built from child indexes, so "results/2/0" is the
    // first child of the third child of the results.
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

    void expectTextured(platform::DisplayObject& object, const std::string& what) {
        std::vector<std::string> blank;
        collectBlank(object, blank, what);
        EXPECT_TRUE(blank.empty()) << what << ": " << testing::PrintToString(blank);
    }
};

TEST_F(PostPlayTextureNamesTest, AwardScreenOfEveryPlanetWithItsAwardParts) {
    for (std::uint32_t planet = 1; planet <= 4; ++planet) {
        // The planet is set before the menu is made, so that the menu is built for it.
        Application::sessionResults->currentLevel = planet;
        auto menu = std::make_shared<game::ObjectivesMenu>();
        gameScene->addChild(menu);
        menu->init();
        expectTextured(*menu, "awards " + std::to_string(planet));
        const auto slot = menu->slotAt(1);
        // These parts are checked by themselves, so they are covered even while the slot does not
        // have them among its children.
        for (const auto& part : {slot->tickIcon, slot->iconBackground, slot->newMessage}) {
            expectTextured(*part, "award part");
        }
        expectTextured(*slot->coinsLabel, "coins label");
        menu->removeFromParent(true);
    }
}

TEST_F(PostPlayTextureNamesTest, ResultsScreenAndGameCompleteMessage) {
    // Neither object here is put on the scene, so both are disposed of by hand instead of being
    // removed from a parent.
    auto results = game::GameResultsMenu::create();
    results->init();
    expectTextured(*results, "results");
    results->dispose();
    auto message = std::make_shared<game::GameWinMessage>();
    expectTextured(*message, "game complete");
    message->dispose();
}

} // namespace
