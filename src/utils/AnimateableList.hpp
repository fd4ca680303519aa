#pragma once

#include "platform/display/Animatable.hpp"

#include <memory>
#include <vector>

namespace game {

// One animatable driving several others, in order. The same object may be in the
// list more than once and is then advanced once per entry.
class AnimateableList : public platform::Animatable {
public:
    AnimateableList() = default;

    void add(std::shared_ptr<platform::Animatable> object);
    // Takes out the first occurrence; nothing when absent.
    void remove(const platform::Animatable* object);
    void remove(const std::shared_ptr<platform::Animatable>& object) { remove(object.get()); }

    // Entries appended during the walk are reached in the same walk; an entry that
    // removes itself does not make the walk skip the one behind it.
    void advanceTime(double seconds) override;

    std::vector<std::shared_ptr<platform::Animatable>> objects;
};

} // namespace game
