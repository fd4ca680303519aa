/*
 * Builds the cannon, the HUD and the distance messages with real image files and looks for images
 * left without a texture. SetUp loads the generated textures through a renderer that draws nothing
 * and publishes them globally, where the objects built afterwards can find them. Each test then
 * walks a finished object tree and expects an empty list of blank paths.
 */
#include "PlayFlowFixture.hpp"

#include "engine/BestDistanceBarMessage.hpp"
#include "engine/CannonSmokeExplosionContainer.hpp"
#include "engine/HudTravelTargetLabel.hpp"
#include "engine/NextPetButton.hpp"
#include "engine/PlayerHat.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/render/NullRenderer.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

using game::Application;

// Every picture of the cannon, the HUD and the best-distance line, on the generated art.
class PlayFlowArtTest : public PlayFlowFixture {
protected:
    void SetUp() override {
        PlayFlowFixture::SetUp();
        const std::filesystem::path root = FLUXPAWS_ASSET_ROOT;
        // Skipping here also skips the test body, so a checkout without generated art does not
        // fail. TearDown still runs, which is why it has to cope with assets that were never set.
        if (!std::filesystem::is_directory(root / "assets/textures/game/1x"))
            GTEST_SKIP() << "no generated asset tree at " << root;
        auto assets = std::make_shared<platform::AssetManager>(renderer, root, 1);
        for (const char* set : {"startup", "ui", "game"})
            assets->enqueueDirectory(std::string("assets/textures/") + set + "/1x");
        bool complete = false;
        assets->loadQueue([&](double ratio) { complete = ratio == 1.0; });
        // Loading moves on only when pumped. The 1 ms sleeps add up to a limit of at least a
        // minute, after which the assertion below fails instead of the loop hanging.
        for (int i = 0; i < 60000 && !complete; ++i) {
            assets->pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(complete);
        game::GlobalServices::assets = assets;
    }
    void TearDown() override {
        // The base goes first so that the game and the HUD are gone before their textures are
        // released.
        PlayFlowFixture::TearDown();
        game::GlobalServices::assets.reset();
    }

    // Paths of the images under `object` that show no picture; hats may show none.
    static void findBlank(const platform::DisplayObject& object, const std::string& path,
                          std::vector<std::string>& blank) {
        if (dynamic_cast<const game::PlayerHat*>(&object))
            return;
        // The path lists child indices from the root: "/2/0" is the first child of the third
        // child. A blank root itself is recorded as an empty path, so the list still shows a
        // failure.
        if (auto* image = dynamic_cast<const platform::Image*>(&object); image && !image->texture())
            blank.push_back(path);
        if (auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
            for (int i = 0; i < container->numChildren(); ++i)
                findBlank(*container->getChildAt(i), path + "/" + std::to_string(i), blank);
    }
    static std::vector<std::string> blanks(const platform::DisplayObject& object) {
        std::vector<std::string> blank;
        findBlank(object, "", blank);
        return blank;
    }

    std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
};

TEST_F(PlayFlowArtTest, EveryPartShowsAPicture) {
    using Factory = std::function<std::shared_ptr<platform::DisplayObject>()>;
    const std::vector<std::pair<std::string, Factory>> parts = {
        {"smoke", [] { return std::make_shared<game::CannonSmokeExplosionContainer>(); }},
        {"best line", [] { return std::make_shared<game::BestDistanceBarMessage>(); }},
        {"new best", [] { return std::make_shared<game::NewBestRecordMessage>(); }},
        {"passed label",
         [] {
             auto label = std::make_shared<game::HudTravelTargetLabel>();
             label->setPassed();
             return label;
         }},
        {"bonus label",
         [] {
             auto label = std::make_shared<game::HudTravelTargetLabel>();
             label->setBonus();
             return label;
         }},
    };
    // Each part is built only when its turn comes, and the temporary pointer keeps it alive until
    // blanks has returned.
    for (const auto& [name, make] : parts)
        EXPECT_EQ(blanks(*make()), std::vector<std::string>{}) << name;
    for (const char* pet : {"bunny", "monkey", "bear", "dog", "chicken", "croc"}) {
        auto button = std::make_shared<game::NextPetButton>(game::NextPetButton::iconNameOf(pet));
        EXPECT_EQ(blanks(*button), std::vector<std::string>{}) << pet;
    }
}

TEST_F(PlayFlowArtTest, TheHudAndTheCannonOfEveryLevelAndFirstPetShowEveryPicture) {
    for (int level = 1; level <= 4; ++level) {
        for (const char* pet : {"cat", "bunny", "monkey", "bear", "dog", "chicken", "croc"}) {
            // Level and pet must be chosen before makePlay, because the cannon is created while it
            // runs.
            Application::cannon = level;
            Application::yourPetsArray = {pet};
            makePlay();
            EXPECT_EQ(blanks(*hud), std::vector<std::string>{}) << "HUD";
            // Stops the test if there is no cannon, since the next check dereferences it.
            ASSERT_TRUE(cannon());
            EXPECT_EQ(blanks(*cannon()), std::vector<std::string>{}) << level << " " << pet;
            // All 28 combinations share one scene, so each play is taken down before the next.
            // Without removing the HUD, makePlay would drop its own pointer while the scene kept
            // the old HUD.
            game->dispose();
            game.reset();
            hud->removeFromParent();
            hud.reset();
        }
    }
    // The level is shared Application state, so it goes back to 1 for later tests.
    Application::cannon = 1;
}
