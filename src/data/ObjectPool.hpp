#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace game {

// A stack of reusable objects of one kind. Taking from an empty stack makes a
// new object; the pool never destroys or shrinks. Taking and giving back do
// not reset the object: the taker initialises it.
template <typename T> class ObjectPool {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    ObjectPool(std::size_t initialCount, Factory factory) : factory_(std::move(factory)) {
        stack_.reserve(initialCount);
        for (std::size_t i = 0; i < initialCount; ++i) {
            put(factory_());
        }
    }

    std::shared_ptr<T> get() {
        if (stack_.empty()) {
            ++made_;
            return factory_();
        }
        std::shared_ptr<T> object = std::move(stack_.back());
        stack_.pop_back();
        inStack_.erase(object.get());
        return object;
    }

    // Giving back an object that already lies in the pool is ignored, so one
    // object is never handed to two takers.
    void put(std::shared_ptr<T> object) {
        if (!object || !inStack_.insert(object.get()).second) {
            return;
        }
        stack_.push_back(std::move(object));
    }

    std::size_t available() const { return stack_.size(); }
    // Objects made on demand after the initial fill.
    std::size_t madeOnDemand() const { return made_; }

private:
    Factory factory_;
    std::vector<std::shared_ptr<T>> stack_;
    std::unordered_set<const T*> inStack_;
    std::size_t made_ = 0;
};

} // namespace game
