#pragma once

namespace platform {

// Requests to collect garbage. Memory here is freed when its last owner lets go, so
// these only mark the places where the app would like memory back.
class MemoryHints {
public:
    static void collectNow() {}
    static void hintIdle() {}
};

} // namespace platform
