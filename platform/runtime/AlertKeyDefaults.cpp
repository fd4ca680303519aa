/*
 * Return stays on button 0 unless an ordinary alert has several buttons: with three, it presses
 * button 2.
 */
#include "platform/runtime/AlertKeyDefaults.hpp"

namespace platform {

AlertKeyDefaults AlertKeyDefaults::of(std::size_t buttonCount, AlertChoice choice) {
    AlertKeyDefaults defaults;
    if (choice == AlertChoice::Ordinary && buttonCount > 1) {
        defaults.returnButton = static_cast<int>(buttonCount) - 1;
    }
    return defaults;
}

} // namespace platform
