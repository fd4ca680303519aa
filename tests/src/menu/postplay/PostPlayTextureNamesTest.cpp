/*
 * Builds the post-play screens with only the generated texture names registered and checks that
 * their images all found a texture. The fixture fills the store first, because the screens look
 * their textures up while they are built or initialised. Each screen is then walked by
 * expectEveryImageTextured().
 */
#include "PostPlayFixture.hpp"

#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/GameWinMessage.hpp"
#include "menu/postplay/ObjectivesMenu.hpp"

#include "support/GeneratedTextureNames.hpp"

using game::Application;

namespace {

using testsupport::expectEveryImageTextured;

// The generated sets' textures as tiny textures in the main store: a post-play image that
// finds nothing asks for a name the game does not have.
class PostPlayTextureNamesTest : public PostPlayFixture {
protected:
    void SetUp() override {
        PostPlayFixture::SetUp();
        for (const auto& name : testsupport::generatedTextureNames()) {
            addTexture(name, 8, 8);
        }
    }
};

TEST_F(PostPlayTextureNamesTest, AwardScreenOfEveryPlanetWithItsAwardParts) {
    for (std::uint32_t planet = 1; planet <= 4; ++planet) {
        // Set before the menu is built, so that the menu is made for this planet.
        Application::sessionResults->currentLevel = planet;
        auto menu = std::make_shared<game::ObjectivesMenu>();
        gameScene->addChild(menu);
        menu->init();
        expectEveryImageTextured(*menu, "awards " + std::to_string(planet));
        const auto slot = menu->slotAt(1);
        // These parts are checked on their own, so the result does not depend on whether they hang
        // in the menu at this moment.
        for (const auto& part : {slot->tickIcon, slot->iconBackground, slot->newMessage}) {
            expectEveryImageTextured(*part, "award part");
        }
        expectEveryImageTextured(*slot->coinsLabel, "coins label");
        // Removed before the next round, so the menus of four planets do not pile up in the scene.
        menu->removeFromParent(true);
    }
}

TEST_F(PostPlayTextureNamesTest, ResultsScreenAndGameCompleteMessage) {
    auto results = game::GameResultsMenu::create(menuHooks);
    results->init();
    expectEveryImageTextured(*results, "results");
    results->dispose();
    auto message = std::make_shared<game::GameWinMessage>();
    expectEveryImageTextured(*message, "game complete");
    message->dispose();
}

} // namespace
