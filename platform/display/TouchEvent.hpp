#pragma once

#include "platform/display/Event.hpp"
#include "platform/display/Touch.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Sent to the target of a touch that changed, bubbling up to the stage. It carries the
// touch that changed first, then every other live touch (phase Stationary).
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::vector<std::shared_ptr<Touch>> touches);

    const std::vector<std::shared_ptr<Touch>>& touches() const { return touches_; }
    // The first touch whose target is `object` or inside it, in `phase` when given.
    std::shared_ptr<Touch> getTouch(const DisplayObject& object,
                                    std::optional<TouchPhase> phase = std::nullopt) const;
    std::vector<std::shared_ptr<Touch>>
    getTouches(const DisplayObject& object, std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject& object) const { return getTouch(object) != nullptr; }

private:
    std::vector<std::shared_ptr<Touch>> touches_;
};

} // namespace platform
