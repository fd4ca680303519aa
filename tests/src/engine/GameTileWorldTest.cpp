/*
 * Checks the scrolling tile world, a ring of 32 columns by 13 rows whose columns are laid again on
 * the right once they leave on the left. Tests move the world with setX and then call streamTiles,
 * or run whole frames, and compare the tiles with the named grids they supplied. A segment is 32
 * columns, or 1728 units, wide and takes its codes from one grid in the list. Other tests cover
 * which tiles are displayed, which spikes are kept, what coin and bonus tiles give, and the
 * clearing after a boost.
 */
#include "PlayFixture.hpp"

using game::TileTypes;

class GameTileWorldTest : public PlayFixture {
protected:
    // Scrolls the world one tile at a time to `worldX` (negative), streaming each step.
    void scrollTo(double worldX) {
        // The loop goes on from the present position, so repeated calls must move further left.
        // The small tolerance keeps rounding from dropping the last step.
        for (double x = game->x() - 54; x >= worldX - 1e-9; x -= 54) {
            game->setX(x);
            game->streamTiles();
        }
    }
    // The code of the ring tile now showing world column k at grid row `row`.
    int codeAt(int worldColumn, int row) const {
        // World column k lives in ring column k % 32, so 32 and 64 share a slot. The check on x
        // fails if that slot shows another column at the moment.
        auto& tile = game->tileAt(row, worldColumn % 32);
        EXPECT_DOUBLE_EQ(tile.x(), worldColumn * 54.0);
        return tile.type;
    }
};

TEST_F(GameTileWorldTest, RingHoldsThirteenRowsOfThirtyTwoFromThePlainGrid) {
    makeGame();
    ASSERT_EQ(game->tileList.size(), 416u);
    EXPECT_EQ(game->tileList.front()->yPos, -3);
    EXPECT_EQ(game->tileList.back()->xPos, 31);
    EXPECT_EQ(game->tileList.back()->yPos, 9);
    int seen = 0;
    for (const auto& tile : game->tileList)
        seen += tile->inBounds;
    // Sight reaches to x 854, one tile beyond the 800-wide screen: column 15 at 810 is inside,
    // column 16 at 864 is not.
    EXPECT_EQ(seen, 16 * 13);                  // columns 0 to 15
    EXPECT_EQ(game->tiles->numChildren(), 16); // the floor in sight
    EXPECT_EQ(game->tileAt(-3, 4).type, TileTypes::EMPTY);
}

TEST_F(GameTileWorldTest, ColumnsTakeTheListsGridsInOrderAndSkipEntryZeroAfterTheStart) {
    grids["a"] = filledGrid(TileTypes::GROUND);
    grids["b"] = filledGrid(TileTypes::FLOOR);
    makeGame({"plainLevel", "a", "b"});
    // One tile of scrolling takes column 0 off the left edge and lays it again as column 32, the
    // first of the second segment.
    scrollTo(-54.0);
    EXPECT_EQ(codeAt(31, 5), TileTypes::EMPTY) << "still the plain grid";
    EXPECT_EQ(codeAt(32, 5), TileTypes::GROUND);
    EXPECT_EQ(game->currentGrid, 0);
    scrollTo(-54.0 * 33);
    EXPECT_EQ(codeAt(63, 0), TileTypes::GROUND);
    EXPECT_EQ(codeAt(64, 5), TileTypes::FLOOR);
    // Column 64 already comes from entry 2 here, yet currentGrid still names entry 1, the last
    // grid laid in full; nextGrid names the one now being laid.
    EXPECT_EQ(game->currentGrid, 1);
    EXPECT_EQ(game->nextGrid, 2);
    scrollTo(-54.0 * 65);
    EXPECT_EQ(codeAt(95, 5), TileTypes::FLOOR);
    EXPECT_EQ(codeAt(96, 5), TileTypes::GROUND) << "after the last entry comes entry 1";
    EXPECT_EQ(game->currentGrid, 2);
    EXPECT_EQ(game->nextGrid, 1);
}

TEST_F(GameTileWorldTest, RowsAboveTheGridRepeatRowZeroWithoutCoinsOrStandingSpikes) {
    Grid top = filledGrid(TileTypes::EMPTY);
    top[0][0] = TileTypes::COIN;
    top[0][1] = TileTypes::SPIKE_DOWN;
    top[0][2] = TileTypes::SPIKE_UP;
    top[0][3] = TileTypes::GROUND;
    grids["top"] = top;
    makeGame({"plainLevel", "top"});
    // Four tiles of scrolling lay columns 32 to 35, which carry the four codes under test.
    scrollTo(-54.0 * 4);
    // Above the grid a coin and a standing spike turn into nothing, a hanging spike turns into
    // ground, and ground stays ground. Row 0 itself keeps its codes.
    const int expected[] = {TileTypes::EMPTY, TileTypes::GROUND, TileTypes::EMPTY,
                            TileTypes::GROUND};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(codeAt(32 + c, -1), expected[c]) << c;
        EXPECT_EQ(codeAt(32 + c, 0), top[0][static_cast<std::size_t>(c)]) << c;
    }
}

// The display list is checked both ways: an attached tile must be drawable and near the view, and
// a drawable tile that meets the view must be attached.
TEST_F(GameTileWorldTest, OnlyDrawnTilesInViewAreOnTheDisplay) {
    struct Case {
        platform::Rectangle visible; // the screen bounds
        double worldY;
    };
    // 16:10, 4:3, and 20:9 and 2.4:1 with the world at rest, lifted and lowered.
    const Case cases[] = {{{0, 0, 800, 500}, -40},         {{66.5, 0, 667, 500}, 75},
                          {{0, 70, 800, 360}, -110},       {{0, 70, 800, 360}, -65},
                          {{0, 83.3, 800, 333.3}, -123.3}, {{0, 83.3, 800, 333.3}, 227}};
    for (const auto& c : cases) {
        game::GlobalServices::screenBounds = c.visible;
        grids["a"] = filledGrid(TileTypes::GROUND);
        // One empty row among the ground gives tiles that must stay off the display even in the
        // middle of the view.
        grids["a"][4].fill(TileTypes::EMPTY);
        makeGame({"plainLevel", "a"});
        game->setY(c.worldY);
        scrollTo(-54.0 * 20);
        // The extra 17 units leave the columns out of line with the screen edge, so tiles cut by
        // the edge are tested too. Column 32 then stands at 1728 - 1097 = 631, which puts both
        // grids in view.
        game->setX(game->x() - 17);
        game->streamTiles();
        const platform::Rectangle& v = c.visible;
        for (const auto& tile : game->tileList) {
            const double left = tile->x() + game->x();
            const double top = tile->y() + game->y();
            // A margin of 54 allows one tile of slack around the view, while 0 asks for a real
            // overlap.
            const auto meets = [&](double margin) {
                return left < v.right() + margin && left + 54 > v.x - margin &&
                       top < v.bottom() + margin && top + 54 > v.y - margin;
            };
            const bool attached = tile->parent() == game->tiles.get();
            if (attached) {
                EXPECT_TRUE(tile->canAddToDisplay);
                EXPECT_TRUE(meets(54) || !tile->isAddedToDisplay);
            }
            if (tile->canAddToDisplay && meets(0)) {
                EXPECT_TRUE(attached) << "row " << tile->yPos << " at " << left << "," << top
                                      << " of " << v.y << "+" << v.height;
            }
        }
        game->dispose();
    }
}

TEST_F(GameTileWorldTest, LeftFacingSpikesOnTheFirstPlanetFollowTargetsPassed) {
    struct Case {
        int targetsPassed;
        int currentGrid;
        bool kept;
    };
    // Without a passed target the spikes go in both grids tried. After that the grid decides: with
    // one target passed grid 0 keeps them and grid 1 does not, and with two grid 3 keeps them and
    // grid 4 does not.
    const Case cases[] = {{0, 0, false}, {0, 3, false}, {1, 0, true},  {1, 1, false}, {2, 3, true},
                          {2, 4, false}, {3, 2, true},  {3, 3, false}, {4, 1, true},  {7, 5, true}};
    Grid spikes = filledGrid(TileTypes::SPIKE_LEFT);
    for (const auto& c : cases) {
        game::Application::planetProgress_1 = {c.targetsPassed, 0, 0, 0, 0};
        makeGame();
        // The position in the list is set by hand because the answer depends on it; no scrolling
        // is needed.
        game->currentGrid = c.currentGrid;
        EXPECT_EQ(game->getStageTileType(spikes, 3, 3),
                  c.kept ? TileTypes::SPIKE_LEFT : TileTypes::EMPTY)
            << c.targetsPassed << " " << c.currentGrid;
        // Only the left-facing kind is thinned: an upward spike comes through in the same cases.
        EXPECT_EQ(game->getStageTileType(filledGrid(TileTypes::SPIKE_UP), 3, 3),
                  TileTypes::SPIKE_UP);
        game->dispose();
    }
    game::Application::planetProgress_1 = {0, 0, 0, 0, 0};
    // On the second planet the spike stays with no target passed, which on the first planet would
    // remove it.
    game::Application::currentLevel = 2;
    makeGame();
    EXPECT_EQ(game->getStageTileType(spikes, 0, 0), TileTypes::SPIKE_LEFT);
}

TEST_F(GameTileWorldTest, ClearingAfterABoostLaysTwentyPlainColumnsAndGuardsTheBlockBehind) {
    struct Case {
        int planet;
        int targetsPassed;
        bool guarded;
    };
    for (const Case c : {Case{1, 0, false}, Case{1, 1, true}, Case{2, 0, true}}) {
        game::Application::currentLevel = static_cast<std::uint32_t>(c.planet);
        game::Application::planetProgress_1 = {c.targetsPassed, 0, 0, 0, 0};
        makeGame();
        auto pet = launch(100, 300);
        // The whole ring gets ground down to row 4 and nothing below it. Any FLOOR in row 9 must
        // therefore come from the clearing, and untouched columns are easy to tell.
        for (int row = -3; row < 10; ++row)
            for (int column = 0; column < 32; ++column)
                game->tileAt(row, column).setType(row < 5 ? TileTypes::GROUND : TileTypes::EMPTY);
        game->clearAhead();
        // The first column right of x 100 is column 2 (x 108); 20 columns are cleared.
        for (int column = 2; column < 21; ++column) {
            EXPECT_EQ(game->tileAt(0, column).type, TileTypes::EMPTY) << column;
            EXPECT_EQ(game->tileAt(9, column).type, TileTypes::FLOOR) << column;
        }
        EXPECT_EQ(game->tileAt(0, 1).type, TileTypes::GROUND);
        EXPECT_EQ(game->tileAt(0, 22).type, TileTypes::GROUND);
        // Column 21 borders the ground left standing in column 22. Its spikes follow the same
        // progress rule as laid ones: none on the first planet before a target is passed.
        for (int row = -3; row < 5; ++row)
            EXPECT_EQ(game->tileAt(row, 21).type,
                      c.guarded ? TileTypes::SPIKE_LEFT : TileTypes::EMPTY)
                << c.planet << " row " << row;
        // Row 6 had no ground, so it stays empty even where the column is guarded.
        EXPECT_EQ(game->tileAt(6, 21).type, TileTypes::EMPTY);
        game->dispose();
    }
}

TEST_F(GameTileWorldTest, CoinTilesSpawnTwoCoinsAtFirstSightOnlyForACollectingPet) {
    Grid coins = filledGrid(TileTypes::EMPTY);
    coins[4][0] = TileTypes::COIN;
    grids["coins"] = coins;
    struct Case {
        int boost;
        bool dead;
        int expected;
    };
    // A boost of 4 still collects and 5 does not, so the limit lies between them; a dead pet gets
    // no coins even without a boost.
    for (const Case c :
         {Case{0, false, 2}, Case{4, false, 2}, Case{5, false, 0}, Case{0, true, 0}}) {
        events.clear();
        makeGame({"plainLevel", "coins"});
        auto pet = launch(100, 300);
        pet->boost = c.boost;
        pet->dead = c.dead;
        // World column 32 comes into sight when its x + world x reaches 854.
        scrollTo(-54.0 * 16);
        // After 16 tiles column 32 is at 1728 - 864 = 864, still beyond 854; the 17th brings it to
        // 810 and into sight.
        EXPECT_EQ(count("coin"), 0);
        scrollTo(-54.0 * 17);
        EXPECT_EQ(count("coin"), c.expected) << c.boost << c.dead;
        if (c.expected) {
            // The log writes positions in tenths, so 17405 stands for x 1740.5 and 2410 for y 241.
            EXPECT_EQ(events[0],
                      "coin@" + std::to_string(static_cast<int>((1728 + 12.5) * 10)) + ",2410");
        }
        // The pet can collect again from here on, but the tile has already had its first sight and
        // must not make up for the missed coins.
        pet->boost = 0;
        pet->dead = false;
        scrollTo(-54.0 * 19);
        EXPECT_EQ(count("coin"), c.expected) << "a tile is seen once per placement";
        game->dispose();
    }
}

TEST_F(GameTileWorldTest, BonusRollsFollowFuelAndTheDraw) {
    struct Case {
        double fuelRatio;
        std::vector<double> draws; // n draw first, then the fuel-token chance
        const char* expected;
        int coolDown;
    };
    // At a fuel ratio of 0.2 only the second draw decides, with fuel below 0.8 and coins from
    // there. At 0.5 the first draw picks one of six slots: 3.99 / 6 falls in slot 3 and gives
    // fuel, slot 4 gives a boost token and slot 5 coins. The 0.79 and 0.8 rows stand on either
    // side of the next change of rule.
    const Case cases[] = {
        {0.2, {0.99, 0.79}, "fuel", 600},  {0.2, {0.0, 0.8}, "coin", 0},
        {0.5, {3.99 / 6, 0}, "fuel", 600}, {0.5, {4.0 / 6, 0}, "boostToken", 1200},
        {0.5, {5.0 / 6, 0}, "coin", 0},    {0.8, {0.0, 0}, "boostToken", 1200},
        {0.79, {0.5, 0}, "fuel", 600},     {1.0, {0.99, 0}, "coin", 0},
    };
    for (const auto& c : cases) {
        events.clear();
        makeGame();
        auto pet = launch(100, 300);
        pet->fuel = pet->totalFuel * c.fuelRatio;
        // The cool-down is cleared by hand, since the launch has just set it and it would hold the
        // bonus back.
        game->bonusCoolDown = 0;
        pinDraws(c.draws);
        game->addBonus(540, 108);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0].substr(0, events[0].find('@')), c.expected) << c.fuelRatio;
        // Fuel and boost tokens appear at the tile's centre: 540 + 27 = 567 and 108 + 27 = 135, in
        // tenths. Coins are placed differently, so only their name is compared.
        if (std::string(c.expected) != "coin") {
            EXPECT_EQ(events[0], std::string(c.expected) + "@5670,1350");
        }
        EXPECT_EQ(game->bonusCoolDown, c.coolDown);
        game->dispose();
    }
}

TEST_F(GameTileWorldTest, BonusTileGivesNothingDuringTheCoolDown) {
    Grid bonus = filledGrid(TileTypes::EMPTY);
    bonus[4][0] = TileTypes::BONUS;
    grids["bonus"] = bonus;
    makeGame({"plainLevel", "bonus"});
    launch(100, 300); // a pet entering starts 1200 frames of cool-down
    EXPECT_EQ(game->bonusCoolDown, 1200);
    // After 18 tiles the bonus column is at 1728 - 972 = 756, well in sight, so only the cool-down
    // can hold the bonus back.
    scrollTo(-54.0 * 18);
    EXPECT_EQ(count("fuel") + count("boostToken") + count("coin"), 0);
}

// Every ring tile shows the code of the grid of the world segment it stands in, whatever
// the view's speed: a column typed from a neighbouring grid shows as a mismatch.
class GameTileWorldSpeedTest : public GameTileWorldTest {
protected:
    void SetUp() override {
        GameTileWorldTest::SetUp();
        // Off the first planet no spike is thinned, so every code reads as laid.
        game::Application::currentLevel = 2;
        // The codes run from 1 to 9. The grid number shifts them by 5, 1 and 6 (5g modulo 9), so
        // the three grids differ in every cell and a column taken from the wrong one cannot match
        // by chance.
        for (int g = 1; g <= 3; ++g) {
            Grid grid{};
            for (int r = 0; r < 10; ++r)
                for (int c = 0; c < 32; ++c)
                    grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                        static_cast<std::uint8_t>(1 + (g * 5 + c * 3 + r) % 9);
            grids["g" + std::to_string(g)] = grid;
        }
        makeGame({"plainLevel", "g1", "g2", "g3"});
    }
    void TearDown() override {
        // The cannon level is static and one test raises it, so it goes back to 1 here.
        game::Application::cannon = 1;
        GameTileWorldTest::TearDown();
    }

    // The tiles that do not show their segment's grid, as "segment/column/row" entries.
    std::vector<std::string> strayTiles() {
        std::vector<const Grid*> entries;
        for (const auto& name : game->tileData)
            entries.push_back(&grids[name]);
        std::vector<std::string> stray;
        for (const auto& tile : game->tileList) {
            const long column = std::lround(tile->x() / 54);
            // World column 100, for example, is in segment 100 / 32 = 3 at column 4.
            const long segment = column / 32;
            // Segment 0 uses entry 0 and later ones go round entries 1 to 3, so segment 4 is back
            // at entry 1.
            const Grid& grid =
                *entries[segment == 0 ? 0 : static_cast<std::size_t>(1 + (segment - 1) % 3)];
            int expected = grid[static_cast<std::size_t>(std::max(tile->yPos, 0))]
                               [static_cast<std::size_t>(column % 32)];
            // The three rows above the grid start from row 0's code, which then goes through the
            // same conversion as in the game.
            if (tile->yPos < 0)
                expected = game::GameStageData::codeAboveGrid(expected);
            if (tile->type != expected)
                stray.push_back(std::to_string(segment) + "/" + std::to_string(column % 32) + "/" +
                                std::to_string(tile->yPos));
        }
        return stray;
    }
    // Whether a frame that moved the world from `before` took a segment's last column and the
    // next segment's first column at once.
    bool tookTwoSegments(double before) const {
        // The seam is the first segment border strictly beyond the old position. The column before
        // it is laid again at the seam and the one after it 54 units later, so both fall in one
        // frame only if the world passes seam + 54. From 1700 a step of 108 reaches 1808, beyond
        // 1782, and counts; a step of 54 never can.
        const double seam = std::floor(-before / 1728 + 1) * 1728;
        return -game->x() >= seam + 54;
    }
};

TEST_F(GameTileWorldSpeedTest, EveryColumnComesFromItsOwnSegmentsGridAtAnySpeed) {
    for (const double speed : {53.0, 54.0, 55.0, 108.0, 200.0}) {
        int doubleFrames = 0;
        // Starting at eight points of a step, the frames meet the seams at many phases.
        for (int phase = 0; phase < 8; ++phase) {
            const double start = speed * phase / 8;
            makeGame({"plainLevel", "g1", "g2", "g3"});
            game->setX(-start);
            game->streamTiles();
            int frames = 0;
            while (game->x() > -1728.0 * 5) {
                const double before = game->x();
                game->setX(before - speed);
                game->streamTiles();
                ++frames;
                doubleFrames += tookTwoSegments(before) ? 1 : 0;
                const auto stray = strayTiles();
                ASSERT_TRUE(stray.empty())
                    << speed << " units a frame from " << start << ", frame " << frames << ": "
                    << stray.size() << " tiles, first " << stray.front();
                // No tile may stay a full tile or more behind the left edge, or a fast step would
                // have left a column unrecycled.
                for (const auto& tile : game->tileList)
                    ASSERT_GT(tile->x() + game->x(), -54) << speed << " frame " << frames;
            }
            // Segments 1 to 5 streamed in: entries 1, 2, 3, 1, 2.
            EXPECT_EQ(game->currentGrid, 2) << speed;
            EXPECT_EQ(game->nextGrid, 3) << speed;
        }
        // This proves that the hard case really occurred at the fast speeds, so a pass there means
        // something.
        if (speed > 54)
            EXPECT_GT(doubleFrames, 0) << speed;
        else
            EXPECT_EQ(doubleFrames, 0) << speed;
    }
}

TEST_F(GameTileWorldSpeedTest, ALaunchAtCannonLevelFourStreamsEachSegmentFromItsOwnGrid) {
    game::Application::cannon = 4;
    int doubleFrames = 0;
    // Launches a unit apart over one tile, so some of them meet a seam in one frame.
    for (int offset = 0; offset < 54; ++offset) {
        game::Application::coins = 0;
        makeGame({"plainLevel", "g1", "g2", "g3"});
        auto pet = launch(380 + offset, 250);
        pet->giveBoost("megaBoost", 100, true);
        // The loop has no frame limit of its own and ends when the boost has run down to 1.
        for (int frame = 1;; ++frame) {
            const double before = game->x();
            game->advanceTime(FRAME);
            // The boost's end clears the way ahead from the plain grid, on purpose.
            if (pet->boost <= 1)
                break;
            doubleFrames += tookTwoSegments(before) ? 1 : 0;
            const auto stray = strayTiles();
            ASSERT_TRUE(stray.empty()) << "launch at " << 380 + offset << ", frame " << frame
                                       << ": " << stray.size() << " tiles, first " << stray.front();
        }
        EXPECT_LT(game->x(), -1728.0 * 2) << "the launch crosses segments";
    }
    EXPECT_GT(doubleFrames, 0);
}
