#pragma once

#include "utils/NavigationEntry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace game {

// Back handlers, newest on top. Screens push how to undo their step; the back
// key and the screens' own back buttons run the top one.
class NavigationStack {
public:
    using Handler = std::function<void()>;

    static void addEvent(Handler handler);
    // A handler tied to what pushed it: once `owner` is gone the entry leaves the stack,
    // so the back key runs what lies beneath.
    static void addEvent(Handler handler, std::weak_ptr<const void> owner);
    // The entry stays until it is run, the stack is cleared or the token goes.
    [[nodiscard]] static NavigationEntry push(Handler handler);
    // The entry goes with `screen`: disposed or destroyed, it takes its entry off.
    static void addEventFor(platform::DisplayObject& screen, Handler handler);

    // The top handler, left in place; an empty function when the stack is empty.
    static Handler getLast();
    // Takes the top handler off before calling it, so it may push or clear freely.
    static void triggerLast();
    // Takes the top handler off without calling it; empty when the stack is empty.
    static Handler popLast();
    static void clear();
    static bool isEmpty();
    static int getLength();

private:
    friend class NavigationEntry;

    struct Entry {
        std::uint64_t id = 0;
        Handler handler;
        std::weak_ptr<const void> owner;
        bool owned = false;

        bool ownerGone() const { return owned && owner.expired(); }
    };

    static std::vector<Entry>& events();
    static std::uint64_t append(Handler handler, std::weak_ptr<const void> owner, bool owned);
    // Entries whose owner has gone leave before the stack is read.
    static void prune();
    static bool contains(std::uint64_t id);
    static void remove(std::uint64_t id);
};

} // namespace game
