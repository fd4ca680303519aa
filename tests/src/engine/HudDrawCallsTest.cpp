// The play's interface on the generated art, pictures and words, paints as one draw call:
// a picture packed apart from the others, or a mask, shows here as a second call.
#include "PlayFlowFixture.hpp"

#include "constants/FontNames.hpp"
#include "global/GlobalServices.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/render/Painter.hpp"

#include <chrono>
#include <filesystem>
#include <thread>

using game::GlobalServices;

class HudDrawCallsTest : public PlayFlowFixture, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        PlayFlowFixture::TearDown();
        platform::FontRegistry::clear();
        GlobalServices::assets.reset();
        GlobalServices::screenBounds = {0, 0, 800, 500};
    }

    // The interface's sets and the fonts of one scale, as start-up loads them.
    bool loadArt(int scale) {
        platform::FontRegistry::clear();
        auto store =
            std::make_shared<platform::AssetManager>(renderer, FLUXPAWS_ASSET_ROOT, scale * 1.2);
        const std::string set = std::to_string(scale) + "x";
        for (const std::string& directory :
             {"assets/textures/ui/" + set, std::string("assets/fonts/"),
              "assets/textures/game/" + set}) {
            store->enqueueDirectory(directory);
        }
        bool complete = false;
        store->loadQueue([&](double ratio) { complete = ratio == 1.0; });
        for (int i = 0; i < 120000 && !complete; ++i) {
            store->pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (const char* name : {game::FontNames::DARORIZU, game::FontNames::DARORIZU_EFFECTS}) {
            platform::FontRegistry::registerFont(store->getBitmapFont(name), name);
        }
        GlobalServices::assets = store;
        return complete && platform::FontRegistry::names().size() == 2;
    }

    std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
};

TEST_P(HudDrawCallsTest, TheWholeInterfaceIsOneDrawCall) {
    if (!std::filesystem::is_directory(std::filesystem::path(FLUXPAWS_ASSET_ROOT) /
                                       "assets/textures/ui/1x")) {
        GTEST_SKIP() << "no generated asset tree";
    }
    ASSERT_TRUE(loadArt(GetParam()));
    makePlay();
    hud->coinsLabel->setValueText("1234");
    // A partly filled gauge, low (the red one) and not.
    for (const double fuel : {0.55, 0.1}) {
        game->hooks.setFuelBarValue(fuel);
        platform::Painter painter;
        painter.begin({}, platform::Rectangle{0, 0, 800, 500});
        painter.drawObject(*hud);
        EXPECT_GT(painter.quadCount(), 15) << "pictures and words drawn";
        EXPECT_EQ(painter.drawCommandCount(), 1) << "fuel " << fuel;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, HudDrawCallsTest, ::testing::Values(1, 2));
