/*
 * Stages a boost or a take-off in a live play, steps the clock frame by frame, then renders the
 * stage to a texture whose pixels are searched for fire and saved as a PNG. `SetUp` needs the art
 * folder and a GL context, and skips the test without them. `loadArt` must come before `shoot`,
 * which draws with the assets, fonts and resolution it puts in the global services. The scene
 * holder is kept from shot to shot, while the window bounds, the player and the render target are
 * set up again for each one.
 */
#include "src/menu/panels/PanelFixture.hpp"

#include "platform/render/GlTestContext.hpp"

#include "constants/ApplicationConstants.hpp"
#include "constants/FontNames.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "engine/PlayerCharacterBoostMovieClip.hpp"
#include "engine/RocketFlamesMovieClip.hpp"
#include "messages/OverlayBoostMessage.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/runtime/StageFit.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using game::Application;
using Boost = game::PlayerCharacterBoostMovieClip;

// A boost in the real game scene on the generated art, drawn offscreen at the window
// shapes of both texture sets and written as PNGs under the build folder for people to
// look at.
class BoostScreenshotTest : public PanelFixture {
protected:
    // The base runs first because `TearDown` is called even when a skip or a failed assertion ends
    // this method early.
    void SetUp() override {
        PanelFixture::SetUp();
        root = FLUXPAWS_ASSET_ROOT;
        if (!std::filesystem::is_directory(root / "assets/textures/game/1x"))
            GTEST_SKIP() << "no generated asset tree at " << root;
        GlTestContext& gl = GlTestContext::shared();
        if (!gl.ready())
            GTEST_SKIP() << "no GL ES 3 context: " << gl.error();
        // The renderer talks to whichever context is current, so this must precede its creation.
        gl.makeCurrent();
        gles = std::make_shared<platform::GlesRenderer>();
        ASSERT_TRUE(gles->isValid());
        Application::currentLevel = 1;
        Application::coins = 0;
        Application::tut2 = true;
        Application::yourPetsArray = {"bunny"};
        // Streaks spread over their rows as in a real play.
        game::Random::instance().setSource({});
        // A fixed seed repeats the same random choices from run to run, which keeps the pictures
        // comparable.
        game::Random::instance().seed(12);
        outDir = root.parent_path() / "screenshots";
        std::filesystem::create_directories(outDir);
    }
    void TearDown() override {
        PanelFixture::TearDown();
        platform::FontRegistry::clear();
        Application::yourPetsArray = {"cat"};
        game::ApplicationConstants::SCALE_RESOLUTION = 1;
    }

    // Loads one texture set and makes it the current one; a second call replaces the asset manager
    // of the first. For resolution 2 the directories end in "2x" and the manager gets a scale of
    // 2.4.
    void loadArt(int resolution) {
        const std::string s = std::to_string(resolution) + "x";
        auto assets = std::make_shared<platform::AssetManager>(gles, root, resolution * 1.2);
        for (const std::string& set :
             {"startup/" + s, "ui/" + s, "game/" + s, "levels/1/" + s, "levels_background/1/" + s})
            assets->enqueueDirectory("assets/textures/" + set);
        assets->enqueueDirectory("assets/fonts");
        bool complete = false;
        // The callback marks the end at a ratio of exactly 1.0; the queue moves on through the
        // `pump` calls below.
        assets->loadQueue([&](double ratio) { complete = ratio == 1.0; });
        // Gives up after 60000 rounds of at least a millisecond, so a stuck load fails after a
        // minute or more instead of hanging.
        for (int i = 0; i < 60000 && !complete; ++i) {
            assets->pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(complete);
        // The services are switched over after the load is complete, so a failed load leaves the
        // earlier ones in place.
        game::GlobalServices::assets = assets;
        game::GlobalServices::renderer = gles;
        for (const char* name : {game::FontNames::DARORIZU, game::FontNames::DARORIZU_EFFECTS})
            if (auto font = assets->getBitmapFont(name))
                platform::FontRegistry::registerFont(font, name);
        game::ApplicationConstants::SCALE_RESOLUTION = resolution;
    }

    // Counts the fiery pixels (strong red, little blue) inside `box` of the picture.
    static int fieryPixels(const std::vector<std::uint8_t>& rgba, int width, int height,
                           const platform::Rectangle& box, double scale) {
        // `box` is in stage units and `scale` turns it into pixels. The loops are clamped to the
        // picture, so a box starting at y = -20 is counted from row 0 and one wholly outside gives
        // 0.
        int found = 0;
        for (int y = std::max(0, int(box.y * scale));
             y < std::min(height, int(box.bottom() * scale)); ++y)
            for (int x = std::max(0, int(box.x * scale));
                 x < std::min(width, int(box.right() * scale)); ++x) {
                // Four bytes a pixel, row after row: in a picture 100 wide, x = 3 and y = 2 give
                // (2 * 100 + 3) * 4 = 812.
                const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
                // Green is not looked at, so red, orange and yellow count alike, while white fails
                // on its blue.
                found += rgba[i] > 200 && rgba[i + 2] < 140 ? 1 : 0;
            }
        return found;
    }

    // Plays `steps` of a boost of the word (or of a held take-off) at the window shape and
    // writes the picture.
    void shoot(int windowWidth, int windowHeight, const char* word, bool fromCannon, int steps) {
        // A failed assertion in this method ends the one shot; the test goes on to the next.
        const platform::StageFit fit(windowWidth, windowHeight);
        const auto bounds = fit.screenBounds();
        // Set before the scene is shown, so whatever reads the bounds while it is built sees this
        // window shape.
        game::GlobalServices::screenBounds = {bounds.x, bounds.y, bounds.width, bounds.height};
        if (!holder)
            showHolder();
        holder->showGameScene();
        auto* play = game::Game::instance;
        ASSERT_NE(play, nullptr);
        // Takes the world's own offset out, so the pet starts at 300 across the scene: with the
        // world at x = -200 it is created at 500.
        ASSERT_TRUE(play->createPlayer(play->x() * -1 + 300, 270));
        auto pet = play->currentPlayer;
        // "takeOff" is no boost word: it stands for a touch held down and not released during the
        // shot.
        const bool takeOff = std::string(word) == "takeOff";
        if (takeOff)
            play->onTouchPhase(true);
        else
            pet->giveBoost(word, 120, fromCannon);
        // Sixtieths of a second, as in real frames, instead of one leap: 26 steps are about 0.43
        // s, 40 about 0.67 s.
        for (int i = 0; i < steps; ++i)
            clock->advanceTime(1.0 / 60);
        // The take-off flames are expected as the pet's first child, which is drawn behind the
        // others; anything else there makes the cast null and fails the assertion below.
        std::shared_ptr<platform::DisplayObject> fire =
            takeOff ? std::dynamic_pointer_cast<game::RocketFlamesMovieClip>(pet->getChildAt(0))
                    : pet->getChildByName(Boost::BOOST_FIRE_NAME);
        ASSERT_NE(fire, nullptr) << word;
        if (!takeOff) {
            ASSERT_NE(pet->getChildByName(Boost::BONUS_DISTANCE_NAME), nullptr);
            // The pet flies in sight, below the top band, at every window shape.
            const auto overlay =
                std::dynamic_pointer_cast<game::OverlayBoostMessage>(pet->overlay());
            ASSERT_NE(overlay, nullptr);
            const double bandBottom = overlay->getTopBand()->getBounds(stage.get()).bottom();
            EXPECT_GE(pet->currentClip->display()->getBounds(stage.get()).y, bandBottom)
                << word << windowWidth << "x" << windowHeight;
        }

        const double scale = fit.scale();
        auto target = gles->createRenderTexture(bounds.width, bounds.height, scale);
        // Moves the visible area's corner to the texture's origin: with `bounds.x` at -40
        // everything is drawn 40 to the right.
        platform::Matrix shift;
        shift.tx = -bounds.x;
        shift.ty = -bounds.y;
        target->draw(*stage, &shift);
        auto pixels = gles->readPixels(*target);
        const int width = static_cast<int>(std::lround(bounds.width * scale));
        // Taken from the pixel count, so the row count follows the texture's real size.
        const int height = static_cast<int>(pixels.size() / 4 / std::size_t(width));
        // The fire's box is in stage coordinates and needs the same shift as the drawing, or the
        // search would look beside the fire.
        platform::Rectangle box = fire->getBounds(stage.get());
        box.x -= bounds.x;
        box.y -= bounds.y;
        EXPECT_GT(fieryPixels(pixels, width, height, box, scale), 50)
            << "the fire shows behind the pet " << word << windowWidth << "x" << windowHeight
            << " box " << box.x << "," << box.y << " " << box.width << "x" << box.height;

        // The surface borrows the memory of `pixels`, which must outlive it; freeing the surface
        // leaves the vector alone.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        const auto file =
            outDir / ("boost_" + std::string(word) + "_" + std::to_string(windowWidth) + "x" +
                      std::to_string(windowHeight) + ".png");
        // An expectation, not an assertion, so a failed save still reaches the call that frees the
        // surface.
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    std::filesystem::path root;
    std::filesystem::path outDir;
    std::shared_ptr<platform::GlesRenderer> gles;
};

TEST_F(BoostScreenshotTest, ATokenBoostALaunchAndATakeOffAtBothArtScales) {
    loadArt(1);
    shoot(1024, 768, "smallBoost", false, 26);
    shoot(1024, 768, "megaBoost", true, 40);
    shoot(1024, 768, "takeOff", false, 20);
    loadArt(2);
    // Three heights at one width, so the check against the top band meets different visible areas.
    for (const auto& [w, h] : {std::pair{1280, 800}, {1280, 576}, {1280, 548}})
        shoot(w, h, "smallBoost", false, 26);
    shoot(1280, 800, "megaBoost", true, 40);
    shoot(1280, 548, "megaBoost", true, 40);
    shoot(1280, 800, "takeOff", false, 20);
}

} // namespace
