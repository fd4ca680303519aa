#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

class Spinner;

// A spinner at the screen centre while a rewarded video loads.
class EarnRewardLoadingMessage : public platform::DisplayObjectContainer {
public:
    EarnRewardLoadingMessage();

    const std::shared_ptr<Spinner>& getSpinner() const { return spinner; }
    void dispose() override;

private:
    std::shared_ptr<Spinner> spinner;
};

} // namespace game
