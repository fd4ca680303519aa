// Every test runs headless, however the runner is started: SDL's offscreen video and
// dummy audio, no SDL signal handlers, and Mesa's software rasteriser without worker
// threads (LeakSanitizer's exit check cannot always stop them). A value already set
// in the environment wins.
#include <cstdlib>

namespace {

struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
        setenv("LP_NUM_THREADS", "0", 0);
    }
};

const HeadlessEnvironment headlessEnvironment;

} // namespace
