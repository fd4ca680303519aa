#pragma once

#include <string_view>

namespace game {

struct Debug {
    // One line to the debug log, nothing else.
    static void log(std::string_view message);
};

} // namespace game
