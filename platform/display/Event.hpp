#pragma once

#include <any>
#include <string>

namespace platform {

class EventDispatcher;

// An event by name. Bubbling events travel from the target up through its ancestors.
class Event {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* CHANGE = "change";

    explicit Event(std::string type, bool bubbles = false, std::any data = {});
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // Ends the travel after the listeners of the current object.
    void stopPropagation() { stopsPropagation_ = true; }
    // Ends the travel at once, skipping the remaining listeners of the current object.
    void stopImmediatePropagation() {
        stopsPropagation_ = true;
        stopsImmediately_ = true;
    }
    // Bubbling stops below `ancestor`: neither it nor anything above it hears the event.
    void setBubblingEndsBelow(const EventDispatcher* ancestor) { endsBelow_ = ancestor; }
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    const EventDispatcher* endsBelow_ = nullptr;
    bool stopsPropagation_ = false;
    bool stopsImmediately_ = false;
    bool defaultPrevented_ = false;
};

} // namespace platform
