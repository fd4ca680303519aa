#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// The wallet of the pre-play frame: paw tokens and coins with their icons, laid out
// leftwards from the coin icon, whose right edge is the label's origin.
class LevelSelectInventoryLabel : public platform::DisplayObjectContainer {
public:
    LevelSelectInventoryLabel();

    void setCoinsText(const std::string& value);
    void setPawsText(const std::string& value);

    std::shared_ptr<platform::TextField> coinsText;
    std::shared_ptr<platform::TextField> pawsText;
    std::shared_ptr<platform::Image> coinIcon;
    std::shared_ptr<platform::Image> pawIcon;

private:
    void layout();
};

} // namespace game
