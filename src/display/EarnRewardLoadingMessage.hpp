#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

// A wait indicator at the screen centre while a rewarded video loads. The indicator is
// made by the screen that shows the message.
class EarnRewardLoadingMessage : public platform::DisplayObjectContainer {
public:
    explicit EarnRewardLoadingMessage(std::shared_ptr<platform::DisplayObject> spinner);

    const std::shared_ptr<platform::DisplayObject>& getSpinner() const { return spinner_; }
    void dispose() override;

private:
    std::shared_ptr<platform::DisplayObject> spinner_;
};

} // namespace game
