#pragma once

#include "platform/display/Animatable.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

// A clock of animatables that is itself an animatable, so clocks nest.
//
// Registrations are weak: the clock never keeps an object alive, and an object that
// dies while registered is dropped silently. During a call the object is held, so it
// may remove itself, leave its parent and drop its last owner inside its own step.
// An object is registered at most once however often it is added; removing an object
// that is not registered does nothing. Objects added during a pass are first advanced
// in the next pass; objects removed during a pass are not advanced again in it.
class Clock : public Animatable {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    void add(const std::shared_ptr<Animatable>& object);
    void remove(const Animatable* object);
    void remove(const std::shared_ptr<Animatable>& object) { remove(object.get()); }
    bool contains(const Animatable* object) const;
    bool contains(const std::shared_ptr<Animatable>& object) const {
        return contains(object.get());
    }
    void clear();
    // Live registrations.
    std::size_t size() const;
    // The objects of the live registrations, in the order they are advanced.
    std::vector<std::shared_ptr<Animatable>> liveObjects() const;
    // Entries held, counting removed ones still waiting for a pass to end.
    std::size_t heldEntries() const { return entries_.size(); }

    void advanceTime(double seconds) override;
    // Total seconds this clock has advanced.
    double elapsedTime() const { return elapsed_; }

private:
    struct Entry {
        const Animatable* key = nullptr; // identity; null once removed
        std::weak_ptr<Animatable> object;
    };
    void compact();

    std::vector<Entry> entries_;
    int passDepth_ = 0;
    bool needsCompaction_ = false;
    double elapsed_ = 0.0;
};

} // namespace platform
