#pragma once

#include <cstdint>

namespace platform {

using ListenerId = std::uint64_t;

// What a ListenerToken needs of the list it registered in. Lists that hand out tokens
// keep themselves in a shared_ptr, so a token can tell when its list has gone.
class ListenerRegistry {
public:
    virtual ~ListenerRegistry() = default;
    // Removing an id no longer held does nothing.
    virtual void removeListener(ListenerId id) = 0;
    virtual bool holdsListener(ListenerId id) const = 0;
};

} // namespace platform
