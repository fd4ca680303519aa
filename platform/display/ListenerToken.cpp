/*
 * Ties one listener's registration to the life of a movable token. The token keeps an id and a
 * weak pointer to the list; moving hands both over and leaves the source with id 0, which means it
 * holds nothing.
 */
#include "platform/display/ListenerToken.hpp"

#include <utility>

namespace platform {

ListenerToken::ListenerToken(std::weak_ptr<ListenerRegistry> registry, ListenerId id)
    : registry_(std::move(registry)), id_(id) {}

ListenerToken::ListenerToken(ListenerToken&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {
    other.registry_.reset();
}

ListenerToken& ListenerToken::operator=(ListenerToken&& other) noexcept {
    if (this != &other) {
        // Must come before the new id is stored, or the old listener would stay registered with no
        // token to remove it.
        reset();
        registry_ = std::move(other.registry_);
        other.registry_.reset();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ListenerToken::~ListenerToken() {
    reset();
}

void ListenerToken::reset() {
    // Cleared before the removal: removing may destroy a listener whose captures reach
    // this token again.
    const ListenerId id = std::exchange(id_, 0);
    // The lock keeps the list alive through the removal.
    const std::shared_ptr<ListenerRegistry> registry = registry_.lock();
    registry_.reset();
    if (registry && id != 0) {
        registry->removeListener(id);
    }
}

ListenerId ListenerToken::release() {
    // The returned id is then the caller's only handle for removing the listener.
    registry_.reset();
    return std::exchange(id_, 0);
}

bool ListenerToken::active() const {
    if (id_ == 0) {
        return false;
    }
    const std::shared_ptr<ListenerRegistry> registry = registry_.lock();
    return registry && registry->holdsListener(id_);
}

} // namespace platform
