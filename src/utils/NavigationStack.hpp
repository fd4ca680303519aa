#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace game {

// Back handlers, newest on top. Screens push how to undo their step; the back
// key and the screens' own back buttons run the top one.
class NavigationStack {
public:
    using Handler = std::function<void()>;

    static void addEvent(Handler handler);
    // A handler tied to the screen that pushed it: once that screen is gone,
    // running the handler does nothing.
    static void addEvent(Handler handler, std::weak_ptr<const void> owner);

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
    static std::vector<Handler>& events();
};

} // namespace game
