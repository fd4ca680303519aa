// The tile ring of the play and the spawns that come from its cells.
#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "engine/Tile.hpp"
#include "engine/constants/TileTypes.hpp"
#include "utils/Random.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A shared area, not just a shared edge.
bool overlaps(double x, double y, double size, const platform::Rectangle& view) {
    return x < view.x + view.width && x + size > view.x && y < view.y + view.height &&
           y + size > view.y;
}

// The limit is exclusive: a pet with boost 5 fails a limit of 5. Coins and bonuses pass 5 while
// paw tokens and rockets pass 15, so the latter keep coming during stronger boosts.
bool petCanCollect(const std::shared_ptr<Player>& pet, int boostLimit) {
    return pet && !pet->dead && pet->boost < boostLimit;
}

} // namespace

// Null means an index outside tileData or no lookup set; the callers then fill with EMPTY tiles or
// do nothing.
const Game::Grid* Game::gridAt(int index) const {
    if (index < 0 || index >= static_cast<int>(tileData.size()) || !gridLookup)
        return nullptr;
    return gridLookup(tileData[static_cast<std::size_t>(index)]);
}

// Ring rows start at tileMinY, so it is subtracted to get an array index from 0. Nothing is
// range-checked: the row must lie in tileMinY to tileYCount - 1 and the column in 0 to tileXCount
// - 1.
Tile& Game::tileAt(int ringRow, int column) const {
    return *tileMap[static_cast<std::size_t>(ringRow - tileMinY)][static_cast<std::size_t>(column)];
}

int Game::getStageTileType(const Grid& grid, int row, int column) const {
    const int code = GameStageData::tileType(grid, row, column);
    if (planet != 1 || code != TileTypes::SPIKE_LEFT)
        return code;
    // On the first planet left-facing spikes come in as its targets are passed.
    bool kept = false;
    // With one or two targets passed the spikes stay where currentGrid is a multiple of 3, with
    // three where it is even, and from four on everywhere. Before the first target they all become
    // EMPTY.
    if (checkpointsCompleteCount >= 4)
        kept = true;
    else if (checkpointsCompleteCount == 3)
        kept = currentGrid % 2 == 0;
    else if (checkpointsCompleteCount >= 1)
        kept = currentGrid % 3 == 0;
    return kept ? code : TileTypes::EMPTY;
}

// Builds the ring row by row from the current grid; rows above the grid repeat row 0. Each tile is
// shared by tileList and tileMap, and the bottom right one comes last in the list, which
// recycleTile relies on.
void Game::createGrid() {
    tileList.clear();
    tileList.reserve(RING_ROWS * RING_COLUMNS);
    const Grid* grid = gridAt(currentGrid);
    for (int row = tileMinY; row < tileYCount; ++row) {
        for (int column = 0; column < tileXCount; ++column) {
            auto tile = std::make_shared<Tile>(tileTextures);
            tile->setPosition(column * tileSize, row * tileSize);
            tile->xPos = column;
            tile->yPos = row;
            // Tiles that start on the screen count as already seen, so streamTiles spawns nothing
            // from them until they have been recycled.
            tile->inBounds = column * tileSize + x() <= screenWidth + tileSize;
            tile->displayContainer = tiles;
            tile->setType(grid ? getStageTileType(*grid, std::max(row, 0), column)
                               : TileTypes::EMPTY);
            tileList.push_back(tile);
            tileMap[static_cast<std::size_t>(row - tileMinY)][static_cast<std::size_t>(column)] =
                tile;
        }
    }
}

// The index wraps to 1, not 0, because entry 0 is the plain grid that clearAhead lays down. With 5
// entries the order runs 1, 2, 3, 4, 1.
void Game::changeGrid() {
    currentGrid = nextGrid;
    ++nextGrid;
    if (nextGrid >= static_cast<int>(tileData.size()))
        nextGrid = 1;
}

void Game::streamTiles() {
    // The visible area in world units, one tile wider on every side.
    gameBounds.x = -x() + screenBounds.x - tileSize;
    gameBounds.y = -y() + screenBounds.y - tileSize;
    const Grid* next = gridAt(nextGrid);
    int waiting = 0;
    for (const auto& tile : tileList) {
        const double tileX = tile->x();
        const double onScreen = tileX + x();
        // True once the whole tile is past the left edge. Such a tile is not attached to the
        // display, since it is about to be recycled.
        const bool leaving = onScreen <= -tileSize;
        const bool inView = overlaps(tileX, tile->y(), tileSize, gameBounds);
        if (!tile->isAddedToDisplay && tile->canAddToDisplay && inView && !leaving) {
            tile->isAddedToDisplay = true;
            tiles->setChildToParent(tile);
        } else if (tile->isAddedToDisplay && !inView) {
            tile->isAddedToDisplay = false;
            tiles->setRemoveChildFromParent(tile);
        }

        // A tile spawns at most once per trip across the screen: the flag is raised as it comes
        // within a tile of the right edge and cleared when it is recycled. A bonus cell met during
        // the cool-down is used up without a spawn.
        if (!tile->inBounds && onScreen <= screenWidth + tileSize) {
            tile->inBounds = true;
            if (tile->type == TileTypes::COIN)
                addCoin(tileX, tile->y());
            else if (tile->type == TileTypes::BONUS && bonusCoolDown == 0)
                addBonus(tileX, tile->y());
        }

        if (leaving && !recycleTile(tile, next))
            ++waiting;
    }
    // A frame that reaches into the segment after the one being streamed in leaves those
    // columns until the list has moved on to their grid.
    while (waiting > 0) {
        int left = 0;
        for (const auto& tile : tileList) {
            if (tile->x() + x() <= -tileSize && !recycleTile(tile, next))
                ++left;
        }
        // The ring's last tile can always move, so each pass frees some; this is a guard.
        if (left == waiting)
            break;
        waiting = left;
    }
}

// Counts segments of tileXCount columns from world column 0. With 20 columns, a last tile at
// column 19 gives 19 / 20 + 1 = 1, and after its move to column 39 it gives 2. Rounding comes
// before the integer division so that a position a hair under a whole column does not fall into
// the one before.
int Game::streamingSegment() const {
    // The ring's last tile closes each segment, so the one after it is being streamed in.
    const Tile& last = tileAt(tileYCount - 1, tileXCount - 1);
    return static_cast<int>(std::lround(last.x() / tileSize)) / tileXCount + 1;
}

// Moves a tile one ring width to the right and gives it its type from the next grid. It returns
// false, changing nothing, when the tile would land beyond the segment being streamed in, whose
// grid is not yet known here.
bool Game::recycleTile(const std::shared_ptr<Tile>& tile, const Grid*& next) {
    const double landing = tile->x() + tileSize * tileXCount;
    if (static_cast<int>(std::lround(landing / tileSize)) / tileXCount > streamingSegment())
        return false;
    tile->setX(landing);
    tile->inBounds = false;
    tile->isAddedToDisplay = false;
    tiles->setRemoveChildFromParent(tile);
    int code =
        next ? getStageTileType(*next, std::max(tile->yPos, 0), tile->xPos) : TileTypes::EMPTY;
    if (tile->yPos < 0)
        code = GameStageData::codeAboveGrid(code);
    tile->setType(code);
    // The bottom right tile is the last of its segment to move, so the rest already have their
    // types from this grid. `next` is a reference, so the caller's retry passes read the new grid.
    if (tile->xPos == tileXCount - 1 && tile->yPos == tileYCount - 1) {
        changeGrid();
        next = gridAt(nextGrid);
    }
    return true;
}

// Overwrites the stretch in front of the pet with the plain grid, changing tile types in place
// without moving tiles.
void Game::clearAhead() {
    const Grid* plain = gridAt(0);
    if (!plain || !currentPlayer)
        return;
    const double petX = currentPlayer->x();
    int firstColumn = -1;
    double nearest = 0;
    // The ring wraps, so column 0 is not necessarily the leftmost; the nearest column right of the
    // pet is found by position.
    for (int column = 0; column < tileXCount; ++column) {
        const double gap = tileAt(tileMinY, column).x() - petX;
        if (gap > 0 && (firstColumn < 0 || gap < nearest)) {
            firstColumn = column;
            nearest = gap;
        }
    }
    if (firstColumn < 0)
        return;
    // Covers 1.3 screen widths, at most 20 columns. With a width of 800 and tiles of 50 that is
    // 20.8, rounded up to 21 and capped at 20.
    const int count =
        std::min(20, static_cast<int>(std::ceil(screenBounds.width * 1.3 / tileSize)));
    for (int row = tileMinY; row < tileYCount; ++row) {
        for (int c = firstColumn; c < firstColumn + count; ++c) {
            const int column = c % tileXCount;
            tileAt(row, column).setType(GameStageData::tileType(*plain, std::max(row, 0), column));
        }
    }
    // Keeps the same rule as getStageTileType: no left spikes on the first planet before a target
    // is passed.
    if (planet == 1 && checkpointsCompleteCount == 0)
        return;
    // A block right after the cleared stretch gets spikes on its left face.
    const int last = (firstColumn + count - 1) % tileXCount;
    const int after = (last + 1) % tileXCount;
    for (int row = tileMinY; row < tileYCount; ++row) {
        const int ahead = tileAt(row, after).type;
        if ((ahead == TileTypes::GROUND || ahead == TileTypes::FLOOR ||
             ahead == TileTypes::SLOPE) &&
            tileAt(row, last).type == TileTypes::EMPTY)
            tileAt(row, last).setType(TileTypes::SPIKE_LEFT);
    }
}

void Game::addCoin(double px, double py) {
    if (!petCanCollect(currentPlayer, 5) || !hooks.placeCoin)
        return;
    hooks.placeCoin(px + 12.5, py + 25);
    hooks.placeCoin(px + 37.5, py + 25);
}

void Game::addBonus(double px, double py) {
    if (!petCanCollect(currentPlayer, 5))
        return;
    auto& random = Random::instance();
    const int n = static_cast<int>(random.getNumber() * 6);
    // An empty tank size gives ratio 0, which avoids a division by zero and lands in the low-fuel
    // case.
    const double ratio =
        currentPlayer->totalFuel > 0 ? currentPlayer->fuel / currentPlayer->totalFuel : 0;
    // At a fifth of a tank or less, fuel is favoured and boosts are ruled out. Otherwise n from 0
    // to 3 gives fuel below 80 percent and a boost from there up, 4 gives a boost, and the rest
    // coins.
    if (ratio <= 0.2) {
        if (random.getNumber() < 0.8)
            addFuelToken(px, py);
        else
            addCoin(px, py);
    } else if (n <= 3) {
        if (ratio < 0.8)
            addFuelToken(px, py);
        else
            addBoostToken(px, py);
    } else if (n == 4) {
        addBoostToken(px, py);
    } else {
        addCoin(px, py);
    }
}

// Starts the cool-down that streamTiles checks before the next bonus cell; a boost token sets
// twice as long, and coins set none.
void Game::addFuelToken(double px, double py) {
    if (hooks.placeFuelToken)
        hooks.placeFuelToken(px + tileSize / 2, py + tileSize / 2);
    bonusCoolDown = 600;
}

void Game::addBoostToken(double px, double py) {
    if (hooks.placeBoostToken)
        hooks.placeBoostToken(px + tileSize / 2, py + tileSize / 2);
    bonusCoolDown = 1200;
}

void Game::addPawToken() {
    // No more paw tokens come once paws reaches twice the planet number, for example 6 on planet
    // 3.
    if (!petCanCollect(currentPlayer, 15) || Application::paws >= planet * 2)
        return;
    // Subtracting the world's x turns the right screen edge into a world position.
    if (hooks.placePawToken)
        hooks.placePawToken(-x() + screenWidth, boundsHeight / 2);
}

void Game::addRocket() {
    if (!petCanCollect(currentPlayer, 15))
        return;
    bool blue = false;
    if (planet == 4)
        blue = Random::instance().getNumber() < 0.3;
    else if (planet == 3)
        blue = Random::instance().getNumber() < 0.1;
    // The x here is the screen's own, not shifted by the world's scroll as a paw token's is; the y
    // is the pet's current height.
    if (hooks.placeRocket)
        hooks.placeRocket(blue, screenBounds.x + screenBounds.width - 10, currentPlayer->y());
}

} // namespace game
