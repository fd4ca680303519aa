#pragma once

namespace platform {

// Under the leak checker: pins the loaded GL driver modules so they are never unloaded,
// which lets the checker name them in its reports, where built-in suppressions skip the
// allocations the driver keeps past its own shutdown. Does nothing in other builds.
// Call after a GL context exists.
void keepGlDriverLoaded();

} // namespace platform
