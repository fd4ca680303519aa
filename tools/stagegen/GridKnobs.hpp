#pragma once

#include <array>

namespace stagegen {

// How the first column of a grid looks.
enum class StartKind {
    Plain,     // a few columns of air over a FLOOR in row 9
    Floor8,    // a FLOOR in row 8 over GROUND
    Row7,      // a FLOOR in row 7
    High,      // a FLOOR higher up
    Gap,       // an all-air column over a gap
    WallFaces, // only the spiked face of a wall standing in column 1
    Ceiling,   // a ceiling reaching column 0
};

// The dials one grid is built from; the builder draws the rest from its random source.
struct GridKnobs {
    StartKind start = StartKind::Plain;
    double heightBias = 1.0; // above 1 favours high ground, below 1 low ground
    int segmentMin = 2;      // widths of flat stretches
    int segmentMax = 6;
    int maxRise = 4;    // rows a surface may climb in one step
    int endHighRow = 0; // when set, the last columns stand this high
    int gapColumns = 0; // wanted gap columns in row 9
    int maxGap = 0;     // no gap wider than this
    bool mustHaveWidestGap = false;
    double rampChance = 0.3; // a drop becomes a ramp
    int ceilingColumns = 0;  // wanted columns of ceiling
    int ceilingDepthMax = 3;
    int platforms = 0;
    int spikeUps = 0;
    double pitChance = 0.0; // a narrow gap gets a spiked floor
    int spikeDowns = 0;
    int coinCells = 0;
    int longCoinRun = 0;  // lay one straight run of this many coins first
    int gapCoinCells = 0; // of coinCells, laid along the bottom of a gap in row 9
    int bridgeSpikes = 0; // hanging spikes under a FLOOR in row 8, in row 9
    bool bonus = false;
    bool bonusInRowZero = false;
    int rowZeroSpikeDowns = 0;
    bool rowZeroSpikeUp = false;
    bool rowZeroSlope = false;
};

} // namespace stagegen
