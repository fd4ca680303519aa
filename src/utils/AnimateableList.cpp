#include "utils/AnimateableList.hpp"

#include <algorithm>

namespace game {

void AnimateableList::add(std::shared_ptr<platform::Animatable> object) {
    if (object) {
        objects.push_back(std::move(object));
    }
}

void AnimateableList::remove(const platform::Animatable* object) {
    auto found = std::find_if(objects.begin(), objects.end(),
                              [object](const auto& entry) { return entry.get() == object; });
    if (found != objects.end()) {
        objects.erase(found);
    }
}

void AnimateableList::advanceTime(double seconds) {
    std::size_t i = 0;
    while (i < objects.size()) {
        // Held for the call: the entry may remove itself and drop its last owner.
        std::shared_ptr<platform::Animatable> entry = objects[i];
        entry->advanceTime(seconds);
        if (i < objects.size() && objects[i] == entry) {
            ++i;
        } else if (i > 0 && i - 1 < objects.size() && objects[i - 1] == entry) {
            // An earlier entry left: this one moved back a place, the next one is at i.
        } else {
            // The entry left the list: the one behind it moved up to i and is not skipped.
        }
    }
}

} // namespace game
