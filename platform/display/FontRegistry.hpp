#pragma once

#include "platform/display/BitmapFont.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The bitmap fonts text fields can use, by face name. One registry per process, used on
// the game thread only.
class FontRegistry {
public:
    // Registers under `name`, or under the font's own face name when `name` is empty.
    // Replaces a font registered under the same name.
    static void registerFont(std::shared_ptr<BitmapFont> font, const std::string& name = "");
    static void unregisterFont(const std::string& name);
    // Null when no font has that name.
    static std::shared_ptr<BitmapFont> getFont(const std::string& name);
    static std::vector<std::string> names();
    static void clear();
    // Bumped on every change, so text fields know to measure again.
    static unsigned generation();
};

} // namespace platform
