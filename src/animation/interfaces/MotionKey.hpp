#pragma once

#include <memory>
#include <type_traits>

namespace game {

// The target half of a motion's collision key: the identity of any object, display
// object or not. It never keeps the object alive; it is compared, never followed.
class MotionKey {
public:
    constexpr MotionKey() = default;
    constexpr MotionKey(std::nullptr_t) {}

    template <class T> MotionKey(const T* object) : address_(identityOf(object)) {}

    template <class T> MotionKey(const std::shared_ptr<T>& object) : MotionKey(object.get()) {}

    template <class T> MotionKey(const std::weak_ptr<T>& object) : MotionKey(object.lock()) {}

    bool isNone() const { return address_ == nullptr; }
    const void* get() const { return address_; }

    friend bool operator==(const MotionKey&, const MotionKey&) = default;

private:
    // The most-derived address, so that a key taken through any base names the same object.
    template <class T> static const void* identityOf(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return static_cast<const void*>(object);
        }
    }

    const void* address_ = nullptr;
};

} // namespace game
