#pragma once

namespace platform {

// Counts a walk over a list in progress for as long as it is in scope, so the count comes
// down again even when a callback of the walk throws; a list whose count stayed up would
// never compact again.
class PassDepthGuard {
public:
    explicit PassDepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~PassDepthGuard() { --depth_; }
    PassDepthGuard(const PassDepthGuard&) = delete;
    PassDepthGuard& operator=(const PassDepthGuard&) = delete;

private:
    int& depth_;
};

} // namespace platform
