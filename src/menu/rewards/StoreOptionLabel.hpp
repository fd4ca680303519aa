#pragma once

#include "data/AppProductData.hpp"
#include "display/ImageButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <optional>
#include <string>

namespace game {

// One 75-unit row of the rewards screen: icon, title, description, price and a button.
// Only the button reacts to touches.
class StoreOptionLabel : public platform::DisplayObjectContainer {
public:
    static constexpr double ROW_HEIGHT = 75;

    explicit StoreOptionLabel(std::shared_ptr<platform::Image> optionIcon);

    void setTitleText(const std::string& value);
    void setDescriptionText(const std::string& value);
    void setCostText(const std::string& value);
    void setEnabled(bool value);
    bool isEnabled() const { return enabled_; }
    void setHighlightEnabled(bool value);
    bool isHighlighted() const { return highlight_ != nullptr; }
    // Hidden at x -100, then slides in while fading in after the delay.
    void animateIn(double startDelay = 0);
    // Shrinks everything to fit left of the price.
    void invalidate();

    std::optional<AppProductData> data;
    std::shared_ptr<ImageButton> buyButton;
    std::shared_ptr<platform::TextField> priceText;
    std::shared_ptr<platform::Image> icon;
    std::shared_ptr<platform::TextField> titleText;
    std::shared_ptr<platform::TextField> descriptionText;

private:
    void centreVertically(platform::DisplayObject& object);
    void placePrice();

    std::shared_ptr<platform::Quad> highlight_;
    bool enabled_ = true;
};

} // namespace game
