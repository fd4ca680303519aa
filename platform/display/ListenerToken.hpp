#pragma once

#include "platform/display/ListenerRegistry.hpp"

#include <memory>

namespace platform {

// One registered listener, removed when the token is reset, reassigned or destroyed.
// The token holds its list weakly: it never keeps a dispatcher alive, and outliving the
// dispatcher is safe (there is nothing left to remove). Resetting is idempotent and may
// happen while the list is being dispatched, from inside the listener itself too.
class ListenerToken {
public:
    ListenerToken() = default;
    ListenerToken(std::weak_ptr<ListenerRegistry> registry, ListenerId id);
    ListenerToken(const ListenerToken&) = delete;
    ListenerToken& operator=(const ListenerToken&) = delete;
    ListenerToken(ListenerToken&& other) noexcept;
    // Removes the listener held so far, then takes over the other's.
    ListenerToken& operator=(ListenerToken&& other) noexcept;
    ~ListenerToken();

    void reset();
    // Gives the listener up without removing it: it stays for as long as its list does.
    ListenerId release();
    // True while the listener is still registered: false once reset or released, and
    // once its list has gone or removed it by other means.
    bool active() const;
    explicit operator bool() const { return active(); }

private:
    std::weak_ptr<ListenerRegistry> registry_;
    ListenerId id_ = 0;
};

} // namespace platform
