/*
 * Derives ranges, signs and yes/no answers from a uniform draw, taken from the seeded engine or
 * the source set in its place. getNumberRangeDirection uses two draws, sign first, and the other
 * derived calls one, so adding or reordering calls shifts the later results of a replay.
 */
#include "utils/Random.hpp"

#include <climits>
#include <cmath>
#include <utility>

namespace game {

Random& Random::instance() {
    static Random random;
    return random;
}

Random::Random() : engine_(std::random_device{}()) {}

void Random::seed(std::uint64_t value) {
    engine_.seed(value);
}

void Random::setSource(std::function<double()> source) {
    source_ = std::move(source);
}

double Random::getNumber() {
    if (source_) {
        return source_();
    }
    // 53 random bits: uniform in [0, 1), never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

// Halves go up for negatives too: 2.5 gives 3, -2.5 gives -2. The limits are tested before the
// cast, because converting an out-of-range double to int is undefined.
int Random::roundHalfUp(double value) {
    const double rounded = std::floor(value + 0.5);
    if (rounded >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (rounded <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(rounded);
}

int Random::getIntRange(int lo, int hi) {
    const double r = getNumber();
    // Both ends can come up, each with half the share of an inner value: for 1 to 3, r below 0.25
    // gives 1, below 0.75 gives 2, the rest 3. The subtraction is done in double so that a wide
    // range does not overflow int.
    return roundHalfUp(lo + (static_cast<double>(hi) - lo) * r);
}

bool Random::getDecision() {
    return getNumber() > 0.5;
}

double Random::getNumberRange(double lo, double hi) {
    return lo + (hi - lo) * getNumber();
}

double Random::getNumberRangeDirection(double lo, double hi) {
    const double sign = getNumber() < 0.5 ? 1.0 : -1.0;
    return sign * (lo + (hi - lo) * getNumber());
}

int Random::getDirection() {
    return getNumber() < 0.5 ? 1 : -1;
}

double Random::getNumberTo(double max) {
    return max * getNumber();
}

int Random::getIntTo(double limit) {
    return roundHalfUp(limit * getNumber());
}

} // namespace game
