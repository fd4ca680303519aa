/*
 * Hands elapsed time to registered objects in the order they were added, without owning them. An
 * object may add or remove entries while it is being advanced, so removal only blanks an entry by
 * nulling its key, and compact() erases blanks once no pass is running.
 */
#include "platform/display/Clock.hpp"

#include "platform/display/PassDepthGuard.hpp"

#include <algorithm>

namespace platform {

void Clock::add(const std::shared_ptr<Animatable>& object) {
    if (!object || contains(object.get())) {
        return;
    }
    entries_.push_back({object.get(), object});
}

void Clock::remove(const Animatable* object) {
    if (object == nullptr) {
        return;
    }
    for (Entry& entry : entries_) {
        if (entry.key == object) {
            entry.key = nullptr;
            entry.object.reset();
            needsCompaction_ = true;
            break;
        }
    }
    // Erasing during a pass would shift the entries under the index loop in advanceTime.
    if (passDepth_ == 0) {
        compact();
    }
}

bool Clock::contains(const Animatable* object) const {
    if (object == nullptr) {
        return false;
    }
    // An expired entry does not match, so a new object at a reused address can still be added.
    return std::any_of(entries_.begin(), entries_.end(),
                       [object](const Entry& e) { return e.key == object && !e.object.expired(); });
}

void Clock::clear() {
    for (Entry& entry : entries_) {
        entry.key = nullptr;
        entry.object.reset();
    }
    needsCompaction_ = true;
    if (passDepth_ == 0) {
        compact();
    }
}

std::size_t Clock::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const Entry& e) { return e.key != nullptr && !e.object.expired(); }));
}

// The returned shared pointers keep the objects alive for as long as the caller holds the list.
std::vector<std::shared_ptr<Animatable>> Clock::liveObjects() const {
    std::vector<std::shared_ptr<Animatable>> live;
    for (const Entry& entry : entries_) {
        if (entry.key == nullptr) {
            continue;
        }
        if (auto object = entry.object.lock()) {
            live.push_back(std::move(object));
        }
    }
    return live;
}

void Clock::advanceTime(double seconds) {
    elapsed_ += seconds;
    {
        PassDepthGuard pass(passDepth_);
        // Entries appended during the pass lie beyond `count` and wait for the next pass.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Entries are reached by index each time, because an object that adds another may
            // reallocate the vector.
            if (entries_[i].key == nullptr) {
                continue;
            }
            // The lock keeps the object alive through its own call, even if that call drops its
            // last other owner.
            std::shared_ptr<Animatable> object = entries_[i].object.lock();
            if (!object) {
                entries_[i].key = nullptr;
                needsCompaction_ = true;
                continue;
            }
            object->advanceTime(seconds);
        }
    }
    if (passDepth_ == 0) {
        compact();
    }
}

void Clock::compact() {
    if (!needsCompaction_) {
        return;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.key == nullptr || e.object.expired(); });
    needsCompaction_ = false;
}

} // namespace platform
