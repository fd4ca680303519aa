#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace game {

// The game's one random source. Every draw of the game goes through it, so a
// play can be replayed from its seed.
class Random {
public:
    static Random& instance();

    // Restarts the generator from a seed (a fresh run seeds from the device).
    void seed(std::uint64_t value);
    // Replaces the uniform draw in [0, 1) by another source; an empty one restores
    // the seeded generator. Tests pin draws this way.
    void setSource(std::function<double()> source);

    double getNumber();
    int getIntRange(int lo, int hi);
    bool getDecision();
    double getNumberRange(double lo, double hi);
    double getNumberRangeDirection(double lo, double hi);
    int getDirection();
    double getNumberTo(double max);
    int getIntTo(double limit);

private:
    Random();
    static int roundHalfUp(double value);

    std::mt19937_64 engine_;
    std::function<double()> source_;
};

} // namespace game
