/*
 * Plays one long round from launch to teardown with many moving pieces active at once: coins, a
 * bonus tile, a coin magnet, rockets and slide bonuses. The loop keeps the highest counts it sees,
 * because rockets and particles come and go between frames. The static particle counters are read
 * last, once the game is disposed and released.
 */
#include "PiecesFixture.hpp"
#include "engine/Rocket.hpp"

namespace {

class GamePiecesTest : public PiecesFixture {};

TEST_F(GamePiecesTest, ABusyPlayRunsAndTearsDownCleanly) {
    grids["coinLevel"] = plainGrid();
    // Coins fill every second column of row 6, sixteen in all.
    for (int column = 0; column < 32; column += 2)
        grids["coinLevel"][6][static_cast<std::size_t>(column)] = game::TileTypes::COIN;
    grids["coinLevel"][4][5] = game::TileTypes::BONUS;
    makePiecesGame();
    game->tileData = {"plainLevel", "coinLevel"};
    auto pet = launch(380, 250);
    pet->coinMagnet = 3;
    pinDraws({0.0});
    game->onTouchPhase(true);
    int rockets = 0;
    int mostCoinParticles = 0;
    for (int frame = 0; frame < 900; ++frame) {
        // Rockets join once the pet is well under way.
        game->rocketsEnabled = frame >= 300;
        frames(1);
        // The peak is sampled after each frame; a count taken after the loop could miss rockets
        // already gone.
        rockets = std::max(rockets, game->rockets->numChildren());
        mostCoinParticles = std::max(mostCoinParticles, game::Game::coinParticles);
        if (frame % 120 == 0)
            game->hooks.showSlideBonus(game->currentPlayer->x(), game->currentPlayer->y(), 1);
    }
    EXPECT_GT(rockets, 0);
    EXPECT_GT(game::Application::coins, 0);
    // The pet's run ends: its explosion plays out and the play is tallied.
    EXPECT_EQ(count("results"), 1);
    EXPECT_GT(mostCoinParticles, 0) << "collected coins burst into particles";
    EXPECT_LE(mostCoinParticles, 20) << "never more than twenty at once";
    game->dispose();
    game.reset();
    EXPECT_EQ(game::Game::coinParticles, 0);
    EXPECT_EQ(game::Game::starParticles, 0);
}

} // namespace
