// A window resized across the size at which the texture set is picked: the other set is
// drawn from the next scene change on, and a play under way goes on untouched. The real
// shell on the generated assets, only the platform faked.
#include "src/wiring/ShellFixture.hpp"

#include "constants/ApplicationConstants.hpp"
#include "constants/FontNames.hpp"
#include "engine/Player.hpp"
#include "global/TextureLookup.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "support/StageSearch.hpp"

#include <functional>

namespace game {
namespace {

class TextureScaleSwitchTest : public ShellFixture {
protected:
    void SetUp() override {
        stageFit = platform::StageFit(800, 500);
        ShellFixture::SetUp();
    }

    // The set's scale as the pictures of every set and the fonts show it: one texture of
    // each directory the switch loads, in pixels per unit.
    static void expectPicturesAt(int scale) {
        EXPECT_EQ(ApplicationConstants::SCALE_RESOLUTION, scale);
        const double pixels = scale * 1.2;
        for (const char* name :
             {"mainMenuPlayGameButton", "closeButton", "hudSettingsButton", "tile_1_1", "sky"}) {
            const auto texture = getTexture(name);
            ASSERT_TRUE(texture) << name;
            EXPECT_DOUBLE_EQ(texture->scale(), pixels) << name;
        }
        const auto font = platform::FontRegistry::getFont(FontNames::DARORIZU);
        ASSERT_TRUE(font);
        EXPECT_DOUBLE_EQ(font->texture()->scale(), pixels) << "font";
    }
    // The texture of a picture drawn on the stage, or none.
    std::shared_ptr<platform::Texture> textureOnStage() {
        const auto image = testsupport::lastUnder<platform::Image>(*shell->stage(), true);
        return image ? image->texture() : nullptr;
    }
    void resize(int width, int height) {
        shell->onResize(platform::StageFit::keeping(width, height, stageFit.shownArea()));
    }
    void back() {
        shell->onKeyDown(platform::KeyCodes::BACK);
        shell->onKeyUp(platform::KeyCodes::BACK);
    }
};

TEST_F(TextureScaleSwitchTest, GrownTo1920x1200TheNextSceneDrawsScale2AndShrunkBackScale1) {
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    expectPicturesAt(1);

    // A play under way: the pet is fired and flies, with the controls help seen before so
    // that its pause (due when the launch boost ends) is no part of the check.
    Application::tut2 = true;
    const auto scene = startPlay();
    ASSERT_TRUE(scene);
    const auto play = Game::instance;
    ASSERT_TRUE(runUntil(
        [&] {
            shell->onKeyDown(platform::KeyCodes::SPACE);
            shell->onKeyUp(platform::KeyCodes::SPACE);
            return Game::instance->currentPlayer != nullptr;
        },
        600));
    ASSERT_TRUE(runUntil([] { return Application::inPlay; }, 300));

    resize(1920, 1200);
    EXPECT_EQ(shell->scaleSwitch().pendingScale(), 2);
    const double startX = play->currentPlayer->x();
    for (int i = 0; i < 60; ++i) {
        runFrames(1);
        ASSERT_TRUE(Application::inPlay) << "frame " << i;
    }
    EXPECT_GT(play->currentPlayer->x(), startX) << "the play stood still";
    EXPECT_EQ(Game::instance, play);
    EXPECT_EQ(current<GameScene>(), scene);
    EXPECT_TRUE(childrenOf<PauseMenu>(*MainScene::instance()).empty());
    EXPECT_FALSE(shell->scaleSwitch().isLoading()) << "nothing loads while a play runs";
    expectPicturesAt(1);

    // Once the play is over the set loads behind the post-play screens, and the main menu
    // that follows draws it.
    Game::instance->gameOver();
    ASSERT_TRUE(runUntil([&] { return !childrenOf<PostGameScreen>(*scene).empty(); }, 600));
    EXPECT_TRUE(runUntil([&] { return shell->scaleSwitch().isLoading(); }, 60));
    runFrames(120);
    back();
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }, 120));
    EXPECT_EQ(shell->scaleSwitch().pendingScale(), 0);
    expectPicturesAt(2);
    const auto shown = textureOnStage();
    ASSERT_TRUE(shown);
    EXPECT_DOUBLE_EQ(shown->scale(), 2.4);

    // Shrunk back and left at once: the scene change finishes the load itself.
    resize(800, 500);
    EXPECT_EQ(shell->scaleSwitch().pendingScale(), 1);
    current<MainMenuScene>()->mainMenu()->onPlay();
    EXPECT_EQ(shell->scaleSwitch().pendingScale(), 0);
    expectPicturesAt(1);
    ASSERT_TRUE(runUntil([&] { return current<GameLoadingScene>() != nullptr; }, 10));
    runFrames(60);
    const auto loadingShown = textureOnStage();
    ASSERT_TRUE(loadingShown);
    EXPECT_DOUBLE_EQ(loadingShown->scale(), 1.2);
}

// A resize that comes back before anything switched changes nothing.
TEST_F(TextureScaleSwitchTest, AResizeUndoneBeforeTheSceneChangeKeepsTheSet) {
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    resize(1920, 1200);
    runFrames(5);
    EXPECT_TRUE(shell->scaleSwitch().isLoading());
    resize(1000, 640); // 1000 x 625 shown: still 1.25 pixels a unit
    EXPECT_EQ(shell->scaleSwitch().pendingScale(), 0);
    EXPECT_FALSE(shell->scaleSwitch().isLoading());
    current<MainMenuScene>()->mainMenu()->onPlay();
    expectPicturesAt(1);
}

} // namespace
} // namespace game
