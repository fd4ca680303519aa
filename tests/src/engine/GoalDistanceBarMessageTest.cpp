/*
 * Follows goal markers from their first appearance to the reward. The world is moved until the
 * target lies near the right edge, a step creates or raises the marker, and placing the pet beyond
 * it starts the closing animation. A stage target records the pet that passed it, while a bonus
 * goal pays coins, and each leaves a further bonus goal waiting. The pet's position alone triggers
 * the passing, so no real flight is needed.
 */
#include "engine/GoalDistanceBarMessage.hpp"
#include "PiecesFixture.hpp"

namespace {

class GoalMarkerTest : public PiecesFixture {
protected:
    void SetUp() override {
        PiecesFixture::SetUp();
        makePiecesGame();
        pet = launch(400, 300);
        // The hook only counts, so a test can tell that the target was reported once and not on
        // every step of the animation.
        game->hooks.setTravelTargetPassed = [this] { ++targetsPassed; };
    }

    // Returns the first child of the wanted type, or null when the layer has none, so it also
    // serves to show that a marker is absent.
    template <class Marker>
    std::shared_ptr<Marker> markerIn(const platform::DisplayObjectContainer& layer) {
        for (const auto& child : layer.children())
            if (auto marker = std::dynamic_pointer_cast<Marker>(child))
                return marker;
        return nullptr;
    }

    // Brings the marker into view and steps until it finishes; the steps taken, or -1.
    int passAndFinish(game::GoalDistanceBarMessage& marker) {
        // One unit beyond is enough, because a pet exactly at the marker does not count as having
        // passed.
        pet->setX(marker.x() + 1);
        for (int n = 1; n < 200; ++n) {
            steps(1);
            if (marker.isDisposed())
                return n;
        }
        return -1;
    }

    std::shared_ptr<game::Player> pet;
    int targetsPassed = 0;
};

TEST_F(GoalMarkerTest, StageTargetMarkerWaitsOutOfViewThenRecordsTheTarget) {
    ASSERT_GT(game->levelTarget, 0);
    // At the start the target is still far to the right, so no marker exists yet.
    EXPECT_EQ(markerIn<game::StageGoalDistanceBarMessage>(*game->overlay), nullptr);
    // Bring the target within a tile of the right edge.
    game->setX(-(game->levelTarget * game->distanceSize) + 800);
    steps(1);
    auto marker = markerIn<game::StageGoalDistanceBarMessage>(*game->overlay);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->info->distanceTextField->text(),
              std::to_string(static_cast<int>(game->levelTarget)) + "m");
    // A pet exactly at the marker has not passed it.
    pet->setX(marker->x());
    steps(1);
    EXPECT_EQ(marker->state, game::GoalDistanceBarMessage::WAITING);
    // The target is saved first, because passing it moves levelTarget on to the bonus goal.
    const double target = game->levelTarget;
    // This local hides the fixture's steps() for the rest of the test.
    const int steps = passAndFinish(*marker);
    ASSERT_EQ(game::Application::goalsReachedPets.size(), 1u);
    EXPECT_EQ(game::Application::goalsReachedPets[0]->petType, "cat");
    EXPECT_EQ(game::Application::goalsReachedPets[0]->distanceTarget, static_cast<int>(target));
    EXPECT_EQ(soundCount("sfx_medal"), 1);
    EXPECT_GT(steps, 60);
    EXPECT_LT(steps, 75);
    EXPECT_EQ(targetsPassed, 1);
    // The next goal, a bonus one, waits at the bottom of the overlay.
    auto bonus = markerIn<game::BonusGoalDistanceBarMessage>(*game->overlay);
    ASSERT_TRUE(bonus);
    EXPECT_DOUBLE_EQ(game->levelTarget, target + game::Application::getBonusDistance(1));
    EXPECT_DOUBLE_EQ(bonus->x(), game->levelTarget * game->distanceSize);
}

TEST_F(GoalMarkerTest, FirstTargetEverOpensTheInstructionOnce) {
    game::Application::tut9 = false;
    int shown = 0;
    // The help sets its seen flag as it shows, as the real one does.
    game->hooks.showStageGoalPassedInstruction = [&shown] {
        ++shown;
        game::Application::tut9 = true;
    };
    // The target is brought into view just as in the test above, but with the flag still unset.
    game->setX(-(game->levelTarget * game->distanceSize) + 800);
    steps(1);
    auto marker = markerIn<game::StageGoalDistanceBarMessage>(*game->overlay);
    ASSERT_TRUE(marker);
    passAndFinish(*marker);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(game::Application::tut9);
}

TEST_F(GoalMarkerTest, BonusGoalsPayTheirCoinsWhenTheirAnimationEnds) {
    // Coins are compared as a difference, which keeps the check independent of any the pet already
    // has.
    const int before = game::Application::coins;
    game->addExtendedGoal();
    auto bonus = markerIn<game::BonusGoalDistanceBarMessage>(*game->overlay);
    ASSERT_TRUE(bonus);
    // A waiting bonus marker lies beneath everything else in the overlay and moves to the top once
    // it comes into view.
    EXPECT_EQ(game->overlay->getChildIndex(bonus.get()), 0);
    game->setX(-bonus->x() + 800);
    steps(1);
    EXPECT_EQ(game->overlay->getChildIndex(bonus.get()), game->overlay->numChildren() - 1);
    ASSERT_GT(passAndFinish(*bonus), 0);
    EXPECT_EQ(game::Application::coins - before, 250);
    EXPECT_EQ(soundCount("sfx_coin"), 1);
    // Bonus goals pay out but do not enter the list of pets that passed a target.
    EXPECT_TRUE(game::Application::goalsReachedPets.empty());
    EXPECT_TRUE(markerIn<game::BonusGoalDistanceBarMessage>(*game->overlay));
}

TEST_F(GoalMarkerTest, NothingHappensWhileTheGameClockStands) {
    // This position made the marker appear after one step in the first test, so only the stopped
    // clock keeps it away now.
    game->setX(-(game->levelTarget * game->distanceSize) + 800);
    game::Application::inPlay = false;
    frames(5);
    EXPECT_EQ(markerIn<game::StageGoalDistanceBarMessage>(*game->overlay), nullptr);
}

} // namespace
