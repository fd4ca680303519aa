#include "RewardedVideoShellFixture.hpp"

#include "platform/render/GlTestContext.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/render/RenderTexture.hpp"

#include <stb/stb_image_write.h>

#include <cstdlib>

namespace game {
namespace {

struct WindowCase {
    const char* name;
    int width;
    int height;
};

// The simulated video drawn by the GL renderer over the real rewards screen, read back as
// the window would show it. FLUXPAWS_PICTURE_DIR keeps the pictures as PNG files.
class RewardedVideoPictureTest : public RewardedVideoShellFixture,
                                 public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        GlTestContext& gl = GlTestContext::shared();
        if (!gl.ready()) {
            GTEST_SKIP() << "no GL ES 3 context: " << gl.error();
        }
        gl.makeCurrent();
        gles = std::make_shared<platform::GlesRenderer>();
        renderer = gles;
        fit = platform::StageFit(GetParam().width, GetParam().height);
        RewardedVideoShellFixture::SetUp();
    }
    void TearDown() override {
        RewardedVideoShellFixture::TearDown();
        renderer.reset();
        gles.reset();
    }

    // The stage as the window shows it, RGBA rows from the top.
    std::vector<std::uint8_t> windowPicture() {
        const int width = GetParam().width;
        const int height = GetParam().height;
        auto target = gles->createRenderTexture(width, height);
        target->clear(0x000000, 1.0);
        platform::Matrix placed;
        placed.scale(fit.scale(), fit.scale());
        placed.translate(fit.viewport().x, fit.viewport().y);
        target->draw(*shell->stage(), &placed);
        auto pixels = gles->readPixels(*target);
        if (const char* folder = std::getenv("FLUXPAWS_PICTURE_DIR")) {
            const std::string file = std::string(folder) + "/rewarded-video-" +
                                     std::to_string(width) + "x" + std::to_string(height) + ".png";
            stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4);
        }
        return pixels;
    }

    std::shared_ptr<platform::GlesRenderer> gles;
};

// Within a few steps per channel: rasterisers round differently.
::testing::AssertionResult near(const std::vector<std::uint8_t>& picture, int width, int x, int y,
                                std::uint32_t rgb) {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    const int expected[3] = {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(picture[at + i] - expected[i]) > 4) {
            return ::testing::AssertionFailure()
                   << "(" << x << ", " << y << ") is " << int(picture[at]) << ", "
                   << int(picture[at + 1]) << ", " << int(picture[at + 2]);
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_P(RewardedVideoPictureTest, TheVideoCoversTheWindowWithItsCloseControlInTheCorner) {
    toPlanetSelection();
    auto menu = openRewards();
    ASSERT_NE(menu, nullptr);
    tap(*earnButton(*menu, "zv_earn_coins"));
    ASSERT_TRUE(runUntil([&] { return videoShowing(); }, 200));
    runFor(1500);
    const auto picture = windowPicture();
    const int width = GetParam().width;
    const int height = GetParam().height;

    // Backdrop in all four corners but the close control's.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {2, 2}, {2, height - 3}, {width - 3, height - 3}, {width / 2, 2}}) {
        EXPECT_TRUE(near(picture, width, x, y, 0x11161D));
    }
    // The close control's cross meets in its middle, a margin in from the window's corner.
    const double scale = fit.scale();
    const double side = platform::SimulatedVideoScreen::CLOSE_SIZE * scale;
    const double margin = platform::SimulatedVideoScreen::CLOSE_MARGIN * scale;
    const int crossX = static_cast<int>(width - margin - side / 2);
    const int crossY = static_cast<int>(margin + side / 2);
    EXPECT_TRUE(near(picture, width, crossX, crossY, 0xFFFFFF));
    // The picture in the middle, with some white text on it.
    EXPECT_TRUE(
        near(picture, width, width / 2 - static_cast<int>(120 * scale), height / 2, 0x2D5673));
    int white = 0;
    for (int y = height / 4; y < height * 3 / 4; ++y) {
        for (int x = width / 4; x < width * 3 / 4; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            white += picture[at] > 200 && picture[at + 1] > 200 && picture[at + 2] > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 500) << "no title or countdown on the picture";
}

INSTANTIATE_TEST_SUITE_P(Windows, RewardedVideoPictureTest,
                         ::testing::Values(WindowCase{"Tall1280x800", 1280, 800},
                                           WindowCase{"Wide1280x548", 1280, 548},
                                           WindowCase{"Square1024x768", 1024, 768}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace game
