/*
 * Checks how coins are pulled, taken and given back. A coin comes from the shared pool, comes into
 * view on its first step, and from the next one measures itself against a point 50 above the feet
 * of the pet in play, with coinMagnet setting how far the pull reaches. A taken coin adds to the
 * play's count, sends sparkles, rises and returns to the pool.
 */
#include "engine/Coin.hpp"
#include "PiecesFixture.hpp"
#include "engine/particles/CoinParticle.hpp"

namespace {

class CoinTest : public PiecesFixture {
protected:
    void SetUp() override {
        PiecesFixture::SetUp();
        makePiecesGame();
        pet = launch(400, 300);
    }

    // A coin at an offset from the point 50 above the pet's feet, already in view.
    std::shared_ptr<game::Coin> coinAt(double dx, double dy) {
        auto coin = game::GameObjectPool::instance().getCoin();
        coin->init();
        coin->setPosition(pet->x() + dx, pet->y() - 50 + dy);
        coin->displayContainer = game->collectables;
        // This step only shows the coin; the pull and the take are first decided on the caller's
        // next step.
        steps(1); // comes into view
        return coin;
    }

    std::shared_ptr<game::Player> pet;
};

struct MagnetCase {
    int level;
    double dx, dy;
    bool takenOnFirstStep;
    bool pulled;
};

TEST_F(CoinTest, MagnetLevelsDecidePullAndTakeAgainstThePointAboveTheFeet) {
    // A coin is taken within 25 units, the limit itself excluded. The pull comes before that
    // check: at level 1 a gap of 28 shrinks by a sixth to 23.3 and is taken in the same step. The
    // reach is measured per axis, not as a circle, since 120 by 120 is pulled at level 2 and 130
    // by 0 is not.
    const MagnetCase cases[] = {
        {0, 24.9, 0, true, false},  {0, 25, 0, false, false},  {0, 0, -24.9, true, false},
        {0, 0, 25, false, false},   {1, 70, 0, false, true},   {1, 80, 0, false, false},
        {2, 120, 120, false, true}, {2, 130, 0, false, false}, {3, 150, -250, false, true},
        {3, 250, 0, false, false},  {1, 28, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " dx " << c.dx << " dy " << c.dy);
        pet->coinMagnet = c.level;
        const int before = game::Application::coins;
        auto coin = coinAt(c.dx, c.dy);
        const double startX = coin->x();
        steps(1);
        EXPECT_EQ(coin->state == game::Coin::State::Taken, c.takenOnFirstStep);
        EXPECT_EQ(game::Application::coins - before, c.takenOnFirstStep ? 1 : 0);
        EXPECT_EQ(coin->x() != startX, c.pulled);
        coin->removeFromParent();
    }
}

TEST_F(CoinTest, PullMovesASixthOfTheGap) {
    pet->coinMagnet = 1;
    auto coin = coinAt(70, 0);
    steps(1);
    EXPECT_NEAR(coin->x() - pet->x(), 70.0 * 5 / 6, 1e-9);
}

TEST_F(CoinTest, MagnetTakesOnThirtiethFrameOfPullWhateverTheGap) {
    pet->coinMagnet = 3;
    // Each step leaves five sixths of the gap, so 150 becomes 125, far outside the 25 needed for a
    // take. Only the number of frames spent under the pull can end it.
    auto coin = coinAt(190, 0);
    // The pet keeps running away at the pull's pace so the coin never closes in.
    for (int frame = 1; frame < 30; ++frame) {
        steps(1);
        ASSERT_EQ(coin->state, game::Coin::State::Waiting) << frame;
        pet->setX(coin->x() + 150);
    }
    steps(1);
    EXPECT_EQ(coin->state, game::Coin::State::Taken);
}

TEST_F(CoinTest, TakenCoinRisesGoesBackToThePoolOnceAndSendsSparkles) {
    auto coin = coinAt(0, 0);
    const auto freeBefore = game::GameObjectPool::instance().coins().available();
    steps(1);
    ASSERT_EQ(coin->state, game::Coin::State::Taken);
    EXPECT_EQ(game::Game::coinParticles, 2);
    // The coin stays on show for 14 steps after the take and leaves on the 15th.
    steps(14);
    EXPECT_NE(coin->parent(), nullptr);
    steps(1);
    EXPECT_EQ(coin->parent(), nullptr);
    EXPECT_EQ(game::GameObjectPool::instance().coins().available(), freeBefore + 1);
    EXPECT_EQ(game->juggler->contains(coin.get()), false);
    // Left behind after being returned: nothing more is given back.
    coin->setX(-1000);
    // A second return would leave the pool holding the same coin twice.
    coin->advanceTime(FRAME);
    EXPECT_EQ(game::GameObjectPool::instance().coins().available(), freeBefore + 1);
}

TEST_F(CoinTest, SparklesCapAtTwenty) {
    // A take sends two sparkles, but with 19 about only one more fits. At 20 none is sent and the
    // coin is taken all the same.
    game::Game::coinParticles = 19;
    auto coin = coinAt(0, 0);
    steps(1);
    EXPECT_EQ(game::Game::coinParticles, 20);
    game::Game::coinParticles = 20;
    auto second = coinAt(0, 0);
    steps(1);
    EXPECT_EQ(second->state, game::Coin::State::Taken);
    EXPECT_EQ(game::Game::coinParticles, 20);
}

TEST_F(CoinTest, CoinLeftBehindGoesBack) {
    // At 200 above the measuring point the coin is out of reach, so its return can only come from
    // being left behind.
    auto coin = coinAt(0, -200);
    const auto freeBefore = game::GameObjectPool::instance().coins().available();
    coin->setX(-game->x() - 1);
    steps(1);
    EXPECT_EQ(coin->parent(), nullptr);
    EXPECT_EQ(game::GameObjectPool::instance().coins().available(), freeBefore + 1);
}

TEST_F(CoinTest, NothingMovesWhileThePlayIsPaused) {
    pet->coinMagnet = 1;
    auto coin = coinAt(70, 0);
    game::Application::inPlay = false;
    const double startX = coin->x();
    frames(10);
    EXPECT_EQ(coin->x(), startX);
    EXPECT_EQ(coin->state, game::Coin::State::Waiting);
}

} // namespace

namespace {

TEST_F(CoinTest, TheFrameLoopDrivesCoinsFromItsSpawnHook) {
    pet->coinMagnet = 3;
    // A single call brings in two coins, as the counts below show.
    game->addCoin(pet->x() - 12.5, pet->y() - 75);
    ASSERT_EQ(game->collectables->numChildren(), 0); // shown once in view, on its first step
    // Nothing but the play holds the coins until they come into view.
    frames(1);
    ASSERT_EQ(game->collectables->numChildren(), 2);
    frames(39);
    EXPECT_EQ(game::Application::coins, 2);
}

} // namespace

namespace {

TEST_F(CoinTest, CoinsOfASwappedOutPetMeasureAgainstThePetInPlay) {
    auto coin = coinAt(0, -200);
    auto next = std::make_shared<game::Player>();
    // The new pet's feet are put 50 below the coin, so its measuring point falls exactly on it,
    // while the old pet was 200 away.
    next->setPosition(coin->x(), coin->y() + 50);
    pet->dead = true;
    pet->dispose();
    game->currentPlayer = next;
    pet.reset();
    steps(1);
    EXPECT_EQ(coin->state, game::Coin::State::Taken);
}

} // namespace
