#pragma once

#include <functional>
#include <tuple>
#include <utility>

namespace game {

// A handler without arguments that calls `callback` with the values bound now.
// Values are copied; bind a shared_ptr (or a std::ref) to see an object's later state.
template <typename Callback, typename... Values>
std::function<void()> callHandler(Callback callback, Values... values) {
    return [callback = std::move(callback), bound = std::make_tuple(std::move(values)...)]() {
        std::apply([&](const auto&... args) { (void)std::invoke(callback, args...); }, bound);
    };
}

} // namespace game
