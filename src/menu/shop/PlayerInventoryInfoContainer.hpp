#pragma once

#include "display/ImageButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// The shop's balance: coins over paw tokens, the numbers growing to the left, with the
// add-coins button after the coins.
class PlayerInventoryInfoContainer : public platform::DisplayObjectContainer {
public:
    static constexpr double NUMBER_END_X = 30;
    // Eight digits; a larger count is cut, clear of the exchange's caption to its left.
    static constexpr double MAX_NUMBER_WIDTH = 126;
    static constexpr double ICON_GAP = 2;
    static constexpr double BUTTON_GAP = 5;
    static constexpr double LINE_HEIGHT = 30;

    PlayerInventoryInfoContainer();

    void setCoinsText(const std::string& value);
    void setPawsText(const std::string& value);

    std::shared_ptr<platform::TextField> coinsTextField;
    std::shared_ptr<platform::Image> coinIcon;
    std::shared_ptr<platform::TextField> pawsTextField;
    std::shared_ptr<platform::Image> pawTokenIcon;
    std::shared_ptr<ImageButton> addCoinsButton;

private:
    void layoutLine(platform::TextField& number, platform::Image& icon, double y);
};

} // namespace game
