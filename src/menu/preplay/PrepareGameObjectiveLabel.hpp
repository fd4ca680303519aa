#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// One sub-quest row: its reward in coins and its description; dimmed and ticked once
// the sub-quest is complete.
class PrepareGameObjectiveLabel : public platform::DisplayObjectContainer {
public:
    static constexpr double HEIGHT = 40;
    static constexpr double DONE_ALPHA = 0.4;

    PrepareGameObjectiveLabel(double width, double contentWidth);

    void setCoinsText(const std::string& value);
    void setDescriptionText(const std::string& value);
    void setComplete();
    bool isComplete() const { return tick != nullptr; }

    std::shared_ptr<platform::TextField> titleText;
    std::shared_ptr<platform::Image> coinIcon;
    std::shared_ptr<platform::TextField> coinsText;
    std::shared_ptr<platform::TextField> descriptionText;
    std::shared_ptr<platform::Image> tick;
};

} // namespace game
