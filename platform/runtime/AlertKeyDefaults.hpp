#pragma once

#include "platform/runtime/AlertService.hpp"

#include <cstddef>

namespace platform {

// The buttons that Escape and Return press on an alert of `buttonCount` buttons (at
// least one): Escape always cancels, and Return confirms unless confirming destroys data.
struct AlertKeyDefaults {
    int escapeButton = 0;
    int returnButton = 0;

    static AlertKeyDefaults of(std::size_t buttonCount, AlertChoice choice);
};

} // namespace platform
