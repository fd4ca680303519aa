/*
 * Maps names to shared fonts in one process-wide registry. Registering, unregistering and clearing
 * each raise a generation counter, which users compare with the value they last saw to notice a
 * change. There is no locking.
 */
#include "platform/display/FontRegistry.hpp"

#include <map>

namespace platform {

namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    unsigned generation = 0;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

void FontRegistry::registerFont(std::shared_ptr<BitmapFont> font, const std::string& name) {
    if (!font) {
        return;
    }
    // Worked out before the move below, which leaves `font` null.
    const std::string key = name.empty() ? font->name() : name;
    registry().fonts[key] = std::move(font);
    ++registry().generation;
}

void FontRegistry::unregisterFont(const std::string& name) {
    registry().fonts.erase(name);
    // Raised even if the name was unknown, so a new generation does not prove a difference.
    ++registry().generation;
}

std::shared_ptr<BitmapFont> FontRegistry::getFont(const std::string& name) {
    auto& fonts = registry().fonts;
    auto it = fonts.find(name);
    return it == fonts.end() ? nullptr : it->second;
}

std::vector<std::string> FontRegistry::names() {
    std::vector<std::string> result;
    // The map is ordered, so names come out sorted.
    for (const auto& [name, font] : registry().fonts) {
        result.push_back(name);
    }
    return result;
}

void FontRegistry::clear() {
    registry().fonts.clear();
    ++registry().generation;
}

unsigned FontRegistry::generation() {
    return registry().generation;
}

} // namespace platform
