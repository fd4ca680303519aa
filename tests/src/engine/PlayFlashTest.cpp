/*
 * Checks the timing of the full-screen flashes and of the slide bonus popup by stepping the game's
 * juggler. Each test triggers an effect through the game, finds the resulting object among a
 * layer's children and follows it until it has removed itself.
 */
#include "engine/PlayFlash.hpp"
#include "PiecesFixture.hpp"
#include "engine/SlideBonusMessage.hpp"

namespace {

class PlayFlashTest : public PiecesFixture {
protected:
    void SetUp() override {
        PiecesFixture::SetUp();
        makePiecesGame();
    }

    // Looks at direct children only and matches derived types too. The returned pointers keep the
    // objects alive, so they can still be examined once they have left the layer.
    template <class T>
    std::vector<std::shared_ptr<T>> childrenOf(const platform::DisplayObjectContainer& layer) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& child : layer.children())
            if (auto typed = std::dynamic_pointer_cast<T>(child))
                found.push_back(typed);
        return found;
    }
};

struct FlashCase {
    bool red;
    double strength;
    int holdSteps;
    int goneBy;
};

TEST_F(PlayFlashTest, FlashesHoldFadeAndRemoveThemselves) {
    for (const auto& c :
         {FlashCase{false, 0.3, 6, 18}, FlashCase{false, 0.8, 6, 18}, FlashCase{true, 1, 18, 36}}) {
        SCOPED_TRACE(c.red ? "red" : "white");
        if (c.red)
            game->addRedFlash();
        else
            game->addWhiteFlash(c.strength);
        auto flashes = childrenOf<game::PlayFlash>(*game);
        ASSERT_EQ(flashes.size(), 1u);
        auto flash = flashes[0];
        EXPECT_DOUBLE_EQ(flash->alpha(), c.strength);
        steps(c.holdSteps);
        EXPECT_NEAR(flash->alpha(), c.strength, 1e-9);
        // For a white flash this makes 6 + 11 = 17 steps, one short of goneBy, and the two steps
        // after it reach 19. Checking on both sides of 18 leaves room for rounding in the summed
        // frame times.
        steps(c.goneBy - c.holdSteps - 1);
        EXPECT_NE(flash->parent(), nullptr);
        steps(2);
        EXPECT_EQ(flash->parent(), nullptr);
        EXPECT_FALSE(game->juggler->contains(flash.get()));
    }
}

TEST_F(PlayFlashTest, TwoFlashesAreIndependent) {
    game->addWhiteFlash(0.8);
    steps(3);
    game->addWhiteFlash(0.3);
    auto flashes = childrenOf<game::PlayFlash>(*game);
    ASSERT_EQ(flashes.size(), 2u);
    // The first flash is now 20 steps old, past its 18, while the second is only 17 and must
    // remain.
    steps(17);
    EXPECT_EQ(flashes[0]->parent(), nullptr);
    EXPECT_NE(flashes[1]->parent(), nullptr);
}

TEST_F(PlayFlashTest, SlideBonusPopupRisesAndLeavesAtTheLeftEdgeMidPopIn) {
    game->hooks.showSlideBonus(100, 300, 2);
    auto popups = childrenOf<game::SlideBonusMessage>(*game->underlay);
    ASSERT_EQ(popups.size(), 1u);
    auto popup = popups[0];
    EXPECT_EQ(popup->labelText->text(), "+2");
    EXPECT_DOUBLE_EQ(popup->scaleX(), 0.3);
    steps(2);
    EXPECT_DOUBLE_EQ(popup->y(), 299);
    // The popup stands at x 100, so a game at -101 puts it at -1 on screen.
    game->setX(-101);
    steps(1);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_TRUE(popup->isDisposed());
    // The pop-in still on the game's motion list no longer touches it.
    game->motionList->advanceTime(1);
    // steps moves the juggler but not the motion list, so the scale is still at its starting 0.3.
    // A pop-in that still ran would have changed it here.
    EXPECT_DOUBLE_EQ(popup->scaleX(), 0.3);
}

} // namespace
