/*
 * Steps the death clip by hand to check its length, its stop and replay and the pieces of its
 * explosion, then runs a whole game to see the dead pet leave. The clip counts advances rather
 * than seconds, so the tests speak of steps. It plays once built, without a call to gotoAndPlay,
 * and is complete from step 150 on. The last test joins this to the game, where the clip's end
 * takes the pet away and closes the play.
 */
#include "engine/PlayerCharacterDeathMovieClip.hpp"
#include "PiecesFixture.hpp"
#include "engine/ExplosionCircle.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"

namespace {

class DeathClipTest : public PiecesFixture {
protected:
    void SetUp() override {
        PiecesFixture::SetUp();
        makePiecesGame();
    }

    // Builds a clip with no textures, which is enough because the tests look at steps and
    // children, not at pictures. The caller disposes of it.
    std::shared_ptr<game::PlayerCharacterDeathMovieClip> clip() {
        auto made = std::make_shared<game::PlayerCharacterDeathMovieClip>(
            std::vector<std::shared_ptr<platform::Texture>>{});
        made->build();
        return made;
    }
};

TEST_F(DeathClipTest, CompletesOnTheHundredAndFiftiethAdvanceWhateverTheTime) {
    // No time, one frame and a full second must all give the same count, so neither a stalled nor
    // a slow frame changes the clip's length.
    for (double seconds : {0.0, FRAME, 1.0}) {
        auto death = clip();
        EXPECT_EQ(death->explosionChildren(), 38);
        death->gotoAndPlay(0);
        for (int i = 0; i < 149; ++i)
            death->advanceTime(seconds);
        EXPECT_FALSE(death->isComplete());
        EXPECT_EQ(death->currentFrame(), 149);
        death->advanceTime(seconds);
        EXPECT_TRUE(death->isComplete());
        death->dispose();
    }
}

TEST_F(DeathClipTest, StoppedClipStandsStillAndReplayCountsAgain) {
    auto death = clip();
    for (int i = 0; i < 20; ++i)
        death->advanceTime(FRAME);
    const int children = death->explosionChildren();
    // Once stopped, a further advance may neither move the frame nor add or remove children.
    death->gotoAndStop(20);
    death->advanceTime(FRAME);
    EXPECT_EQ(death->currentFrame(), 20);
    EXPECT_EQ(death->explosionChildren(), children);
    death->gotoAndPlay(0);
    for (int i = 0; i < 150; ++i)
        death->advanceTime(FRAME);
    EXPECT_TRUE(death->isComplete());
    death->dispose();
}

// However the clip got there, at or past its last step it stays complete.
TEST_F(DeathClipTest, AtOrPastTheEndTheClipStaysComplete) {
    struct Case {
        const char* name;
        int jumpTo;
        int advances;
    };
    for (const Case& row :
         {Case{"the last step", 150, 0}, Case{"a jump past the end", 151, 0},
          Case{"advanced on after the end", 0, 400}, Case{"a jump near the end then on", 149, 5}}) {
        SCOPED_TRACE(row.name);
        auto death = clip();
        death->gotoAndPlay(row.jumpTo);
        for (int i = 0; i < row.advances; ++i)
            death->advanceTime(FRAME);
        EXPECT_TRUE(death->isComplete());
        // Advancing never runs the frame past 150; only a jump can put it further, as the one to
        // 151 does.
        EXPECT_LE(death->currentFrame(), std::max(row.jumpTo, 150));
        death->dispose();
    }
}

TEST_F(DeathClipTest, RingsGoAfterThirteenStepsAndPiecesTrailSmoke) {
    auto death = clip();
    // The two shock rings, counted among the explosion's children.
    const auto rings = [&] {
        int found = 0;
        // The explosion is the clip's first child. If the cast fails the list is empty, so the
        // count reads 0 and the check fails without a null being followed.
        const auto explosion =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(death->getChildAt(0));
        for (const auto& child : explosion
                                     ? explosion->children()
                                     : std::vector<std::shared_ptr<platform::DisplayObject>>{})
            found += std::dynamic_pointer_cast<game::ExplosionCircle>(child) ? 1 : 0;
        return found;
    };
    EXPECT_EQ(rings(), 2);
    for (int i = 0; i < 12; ++i)
        death->advanceTime(FRAME);
    EXPECT_EQ(rings(), 2) << "the rings still grow at step 12";
    const int withRings = death->explosionChildren();
    death->advanceTime(FRAME);
    EXPECT_EQ(rings(), 0) << "the rings go at step 13";
    EXPECT_EQ(death->explosionChildren(), withRings - 2) << "nothing else comes or goes with them";
    const int before = death->explosionChildren();
    // Six advances, steps 14 to 19, leave the children alone; step 20 then adds six.
    for (int i = 13; i < 19; ++i)
        death->advanceTime(FRAME);
    EXPECT_EQ(death->explosionChildren(), before);
    death->advanceTime(FRAME);
    EXPECT_EQ(death->explosionChildren(), before + 6);
    death->dispose();
}

TEST_F(DeathClipTest, DeadPetExplodesForOneHundredAndFiftyFramesThenLeaves) {
    auto pet = launch(400, 300);
    std::weak_ptr<game::Player> watched = pet;
    pet->dead = true;
    pet.reset();
    frames(1);
    ASSERT_EQ(game->currentPlayer->state, game::PlayerCharacterStates::DEATH);
    EXPECT_EQ(count("redFlash"), 0); // the real flash is on the game now
    // One frame enters DEATH and 149 more leave the pet still in place; the next, number 151 from
    // the death, takes it out.
    frames(149);
    EXPECT_NE(game->currentPlayer->parent(), nullptr);
    frames(1);
    EXPECT_EQ(game->currentPlayer->parent(), nullptr);
    EXPECT_TRUE(game->currentPlayer->isDisposed());
    // Either ending will do here, but exactly one of them may come.
    EXPECT_EQ(count("results") + count("continue"), 1);
}

} // namespace
