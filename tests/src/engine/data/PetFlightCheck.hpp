#pragma once

// A second, stricter check of a way through a grid: the pet's own movement rules (forward
// speed, gravity, thrust, slides, push-outs and the three deadly probes) are run frame by frame
// over the grid, trying both "hold" and "release" every few frames. A grid passes when some
// run reaches the right edge alive. Fuel is taken as plentiful.

#include "engine/constants/TileTypes.hpp"
#include "engine/data/GameStageData.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace game::stage_check {

class PetFlightCheck {
public:
    explicit PetFlightCheck(const GameStageData::Grid& grid) : grid_(grid) {}

    bool canFlyThrough() {
        std::vector<Pet> pets;
        for (int r = 0; r < GameStageData::ROWS; ++r) {
            const int code = cell(r, 0);
            if (solid(code) || spike(code)) {
                continue;
            }
            // Coming in from the grid before at any height, resting, falling or climbing.
            const double y = TILE * r + TILE - 4;
            pets.push_back({0, y, 0, 0, false});
            pets.push_back({0, y, -8, 1, false});
            pets.push_back({0, y, 4, 0, false});
        }
        for (int step = 0; step < MAX_STEPS && !pets.empty(); ++step) {
            std::vector<Pet> next;
            // One run per cell of (height, vertical speed, thrust), the one furthest ahead.
            std::vector<int> slot(KEYS, -1);
            for (const Pet& pet : pets) {
                for (const bool hold : {true, false}) {
                    Pet moved = pet;
                    bool alive = true;
                    for (int f = 0; f < FRAMES_PER_CHOICE && alive; ++f) {
                        alive = frame(moved, hold);
                        if (alive && moved.x >= GRID_WIDTH) {
                            return true;
                        }
                    }
                    // Held back behind the camera for too long, the pet is left behind.
                    const double ideal = SPEED * FRAMES_PER_CHOICE * (step + 1);
                    if (!alive || moved.x < ideal - MAX_LAG) {
                        continue;
                    }
                    int& index = slot[static_cast<std::size_t>(key(moved))];
                    if (index < 0) {
                        index = static_cast<int>(next.size());
                        next.push_back(moved);
                    } else if (moved.x > next[static_cast<std::size_t>(index)].x) {
                        next[static_cast<std::size_t>(index)] = moved;
                    }
                }
            }
            pets.swap(next);
        }
        return false;
    }

private:
    struct Pet {
        double x;
        double y;
        double grav;
        double fly;
        bool sliding;
    };

    static constexpr double TILE = 54;
    static constexpr double GRID_WIDTH = TILE * GameStageData::COLUMNS;
    static constexpr double SPEED = 5;
    static constexpr int FRAMES_PER_CHOICE = 4;
    static constexpr int MAX_STEPS = 200;
    static constexpr double MAX_LAG = 300;
    static constexpr int MAX_PUSH = 120;

    static bool solid(int code) { return code == TileTypes::GROUND || code == TileTypes::FLOOR; }
    static bool spike(int code) {
        return code == TileTypes::SPIKE_LEFT || code == TileTypes::SPIKE_UP ||
               code == TileTypes::SPIKE_DOWN;
    }

    // Rows above the grid repeat row 0; beyond the grid's sides lies plain ground.
    int cell(int row, int column) const {
        row = std::clamp(row, -3, GameStageData::ROWS - 1);
        if (column < 0 || column >= GameStageData::COLUMNS) {
            return row == GameStageData::ROWS - 1 ? TileTypes::FLOOR : TileTypes::EMPTY;
        }
        const int code =
            grid_[static_cast<std::size_t>(std::max(row, 0))][static_cast<std::size_t>(column)];
        return row < 0 ? GameStageData::codeAboveGrid(code) : code;
    }

    // Division truncates toward zero, so y from -54 to 54 reads row 0.
    int at(double y, double x) const {
        return cell(static_cast<int>(std::trunc(y / TILE)), static_cast<int>(std::floor(x / TILE)));
    }

    bool frame(Pet& p, bool hold) const {
        if (!p.sliding && at(p.y, p.x) == TileTypes::SLOPE) {
            p.sliding = true;
            p.grav = 0;
            p.y = std::floor(p.y / TILE) * TILE + (p.x - std::floor(p.x / TILE) * TILE) - 5;
        }
        if (p.sliding) {
            p.x += SPEED;
            p.y += SPEED;
            const int row = static_cast<int>(std::trunc(p.y / TILE));
            const int column = static_cast<int>(std::floor(p.x / TILE));
            if (solid(cell(row, column)) && cell(row + 1, column + 1) != TileTypes::SLOPE &&
                cell(row, column + 1) != TileTypes::SLOPE) {
                p.sliding = false;
            }
        } else {
            p.y += p.grav;
            p.x += SPEED;
            p.grav += 0.5;
        }
        if (hold) {
            if (p.grav > 0) {
                p.grav = 0;
            }
            p.fly = std::min(1.0, p.fly + 0.18);
            if (p.grav > -8) {
                p.grav -= p.fly;
            }
            p.sliding = false;
        } else {
            p.fly = std::max(0.0, p.fly - 0.1);
        }
        if (p.y < -54) {
            p.y = -54;
            p.grav = 0;
        }
        if (at(p.y - 15, p.x) == TileTypes::SPIKE_LEFT ||
            at(p.y - 40, p.x) == TileTypes::SPIKE_UP ||
            at(p.y - 10, p.x) == TileTypes::SPIKE_DOWN) {
            return false;
        }
        for (int i = 0; solid(at(p.y, p.x - 10)); ++i) {
            if (i == MAX_PUSH) {
                return false;
            }
            p.y -= 1;
            p.grav = 0;
        }
        for (int i = 0; solid(at(p.y - 45, p.x - 10)); ++i) {
            if (i == MAX_PUSH) {
                return false;
            }
            p.y += 1;
            p.grav = 0;
        }
        for (int i = 0; solid(at(p.y - 5, p.x + 20)); ++i) {
            if (i == MAX_PUSH) {
                return false;
            }
            p.x -= 1;
        }
        return p.y <= 567;
    }

    // Runs that end a choice close together behave alike from there on.
    static constexpr int Y_CELLS = 84; // y from -54 to 567 in steps of 7.5
    static constexpr int GRAV_CELLS = 12;
    static constexpr int KEYS = Y_CELLS * GRAV_CELLS * 2 * 2;
    static int key(const Pet& p) {
        const int y = std::clamp(static_cast<int>((p.y + 54) / 7.5), 0, Y_CELLS - 1);
        const int grav = std::clamp(static_cast<int>((p.grav + 9) / 2), 0, GRAV_CELLS - 1);
        const int fly = p.fly > 0.5 ? 1 : 0;
        return ((y * GRAV_CELLS + grav) * 2 + fly) * 2 + (p.sliding ? 1 : 0);
    }

    const GameStageData::Grid& grid_;
};

inline bool petCanFlyThrough(const GameStageData::Grid& grid) {
    return PetFlightCheck(grid).canFlyThrough();
}

} // namespace game::stage_check
