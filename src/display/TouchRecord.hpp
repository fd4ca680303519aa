#pragma once

namespace game {

// A button's own copy of a touch as it last saw it: which finger and where, in stage
// units. The framework's touch records live on; buttons never keep pointers into them.
struct TouchRecord {
    int id = -1;
    double globalX = 0;
    double globalY = 0;
    // Ended without being lifted (the app lost it, or a swipe took it over): never a tap.
    bool cancelled = false;
};

} // namespace game
