#include "ShellPictureFixture.hpp"

#include "engine/Game.hpp"
#include "engine/data/GameGoalResultData.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/preplay/PrepareGameSubLevelSelectMenu.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "scenes/GameScene.hpp"

#include <cstdlib>
#include <filesystem>

namespace game {
namespace {

// A play that passed a target ends: the award message presents the hat, then leaves, and
// the post-play screens come over the stopped play. Drawn by the GL renderer as the window
// shows it and kept as `<shape>_post_play_after_award.png` beside the layout test's screens.
class AwardPictureTest : public ShellPictureFixture<PictureWindow> {
protected:
    std::vector<std::uint8_t> windowPicture(const std::string& name) {
        auto pixels = ShellPictureFixture::windowPicture();
        keepPicture(pixels, std::filesystem::path(FLUXPAWS_SCREENS_DIR) /
                                (std::string(GetParam().name) + "_" + name + ".png"));
        return pixels;
    }
    std::shared_ptr<PostGameScreen> postPlay() const {
        auto scene = std::dynamic_pointer_cast<GameScene>(MainScene::currentScene());
        for (int i = scene ? scene->numChildren() - 1 : -1; i >= 0; --i) {
            if (auto flow = std::dynamic_pointer_cast<PostGameScreen>(scene->getChildAt(i))) {
                return flow;
            }
        }
        return nullptr;
    }
};

// The share of the picture in the award's yellow as the post-play backdrop dims it.
double dimmedAwardYellow(const std::vector<std::uint8_t>& picture) {
    // 0xFFE52F under the backdrop's black at alpha 0.75.
    const int olive[3] = {64, 57, 12};
    std::size_t found = 0;
    for (std::size_t at = 0; at + 3 < picture.size(); at += 4) {
        bool near = true;
        for (int i = 0; i < 3; ++i) {
            near = near && std::abs(picture[at + static_cast<std::size_t>(i)] - olive[i]) <= 8;
        }
        found += near ? 1 : 0;
    }
    return static_cast<double>(found) / static_cast<double>(picture.size() / 4);
}

TEST_P(AwardPictureTest, ThePostPlayScreensComeOverTheStoppedPlayNotTheAward) {
    toPlanetSelection();
    tap(*planetSelection()->nextButton);
    ASSERT_TRUE(runUntil(
        [&] {
            auto frame = current<GameLoadingScene>()->prepareGameScreen();
            return frame->subLevelSelectMenu() && frame->subLevelSelectMenu()->isOnStage();
        },
        120));
    runFor(1000);
    tap(*current<GameLoadingScene>()->prepareGameScreen()->subLevelSelectMenu()->launchButton);
    ASSERT_TRUE(runUntil([&] { return current<GameScene>() != nullptr; }));
    runFor(1500);
    Application::goalsReachedPets.push_back(std::make_shared<GameGoalResultData>("cat", 100));
    Game::instance->gameOver();
    runFor(2000);
    auto scene = current<GameScene>();
    ASSERT_NE(scene, nullptr);
    const auto award = std::dynamic_pointer_cast<DistanceGoalReachedMessage>(
        scene->getChildAt(scene->numChildren() - 1));
    ASSERT_NE(award, nullptr) << "the award message presents the hat";
    windowPicture("award");
    ASSERT_TRUE(runUntil([&] { return postPlay() != nullptr; }, 300));
    runFor(1500);
    EXPECT_EQ(award->parent(), nullptr) << "the award message left before the post-play screens";
    EXPECT_TRUE(award->isDisposed());
    const auto picture = windowPicture("post_play_after_award");
    EXPECT_LT(dimmedAwardYellow(picture), 0.02) << "the award's yellow still shows beneath";
}

INSTANTIATE_TEST_SUITE_P(Windows, AwardPictureTest, layoutPictureWindows(), pictureWindowName);

} // namespace
} // namespace game
