/*
 * Loads the generated asset tree through a real AssetManager, once for each scale, and then looks
 * up a few assets by name. Directories are queued first, loadQueue starts the work, and pump is
 * called from the test's own thread until the progress callback reports the end. Both kinds of
 * error listener feed one list, which must still be empty afterwards.
 */
#include "platform/assets/AssetManager.hpp"

#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace platform {
namespace {

// Every directory the game loads, at both scales, must load without an error notice.
TEST(GeneratedAssetTreeTest, EverySetLoadsWithoutErrors) {
    const std::filesystem::path root = FLUXPAWS_ASSET_ROOT;
    // The tree is a build product, so a checkout without it skips the test instead of failing.
    if (!std::filesystem::is_directory(root / "assets/textures")) {
        GTEST_SKIP() << "no generated asset tree at " << root;
    }
    for (int scale : {1, 2}) {
        const std::string suffix = "/" + std::to_string(scale) + "x";
        // A new manager for each scale keeps the assets of the 1x round from answering lookups in
        // the 2x round.
        AssetManager assets(std::make_shared<NullRenderer>(), root, scale * 1.2);
        assets.setAudioOutput(std::make_shared<RecordingAudioOutput>());
        assets.setNumParallelLoads(6);
        std::vector<std::string> errors;
        const auto record = [&](const AssetError& error) {
            errors.push_back(error.path + ": " + error.message);
        };
        assets.addIoErrorListener(record);
        assets.addSecurityErrorListener(record);
        for (const char* set : {"splash", "startup", "ui", "game"}) {
            assets.enqueueDirectory(std::string("assets/textures/") + set + suffix);
        }
        for (int planet = 1; planet <= 4; ++planet) {
            const std::string number = std::to_string(planet);
            // For planet 3 at scale 2 this queues assets/textures/levels/3/2x.
            assets.enqueueDirectory("assets/textures/levels/" + number + suffix);
            assets.enqueueDirectory("assets/textures/levels_background/" + number + suffix);
        }
        assets.enqueueDirectory("assets/fonts/");
        assets.enqueueDirectory("assets/audio");
        assets.enqueueDirectory("assets/timelines");
        bool complete = false;
        // The end is recognised by a ratio of exactly 1.0; smaller values are progress along the
        // way.
        assets.loadQueue([&](double ratio) { complete = ratio == 1.0; });
        // Loading moves on through pump, so the loop has to keep calling it rather than just wait.
        // The cap of 60000 rounds with a sleep of 1 ms gives up after a minute or a little more.
        for (int i = 0; i < 60000 && !complete; ++i) {
            assets.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(complete) << "scale " << scale;
        // The streamed message is evaluated only when the check fails, so errors.front() is not
        // reached with an empty list.
        EXPECT_TRUE(errors.empty()) << errors.size() << " errors, first: " << errors.front();
        EXPECT_EQ(assets.getTextureAtlasNames("main"), (std::vector<std::string>{"main"}));
        EXPECT_TRUE(assets.getBitmapFont("Darorizu Basic"));
        EXPECT_TRUE(assets.getBitmapFont("Darorizu Effects"));
        EXPECT_TRUE(assets.getSound("sfx_btnPress"));
        const auto loop = assets.createTimelineAnimation("CharacterAnimationLoop");
        ASSERT_TRUE(loop);
        loop->gotoAndStop(1);
        EXPECT_TRUE(loop->part("head"));
        // The scenery comes as atlas regions: the sky may be drawn unblended, the hills are
        // trimmed of their empty sky but keep their whole size.
        ASSERT_TRUE(assets.getTexture("sky") && assets.getTexture("background"));
        EXPECT_TRUE(assets.getTexture("sky")->isOpaque());
        EXPECT_FALSE(assets.getTexture("background")->isOpaque());
        EXPECT_TRUE(assets.getTexture("background")->frame());
        // The same width is expected at both scales, so it must not grow with the pixel size of
        // the 2x files.
        EXPECT_NEAR(assets.getTexture("background")->width(), 853.333, 0.5);
    }
}

} // namespace
} // namespace platform
