#include "ShellPictureFixture.hpp"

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
class RewardedVideoPictureTest : public ShellPictureFixture<WindowCase> {
protected:
    std::vector<std::uint8_t> windowPicture() {
        auto pixels = ShellPictureFixture::windowPicture();
        if (const char* folder = std::getenv("FLUXPAWS_PICTURE_DIR")) {
            keepPicture(pixels, std::filesystem::path(folder) /
                                    ("rewarded-video-" + std::to_string(GetParam().width) + "x" +
                                     std::to_string(GetParam().height) + ".png"));
        }
        return pixels;
    }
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
