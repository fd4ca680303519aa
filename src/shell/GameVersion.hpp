#pragma once

namespace game {

// Reported with crash reports and shown nowhere else.
inline constexpr const char* APPLICATION_VERSION = "0.3";

} // namespace game
