#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "display/DefaultButton.hpp"
#include "platform/display/Image.hpp"

#include <memory>
#include <string>

namespace game {

class IconLabel;
class SelectedStarburst;

// One planet of a planet row: open with its next target, open with its sub-quest
// count once every target is passed, or locked with its price. Build it with create().
class PlanetButton : public DefaultButton {
public:
    static constexpr int STATE_TARGETS_LEFT = 0;
    static constexpr int STATE_ALL_PASSED = 1;
    static constexpr int STATE_LOCKED = 2;
    static constexpr int STATE_BOUGHT = 3;
    static constexpr std::uint32_t UNSELECTED_TINT = 0xCCCCCC;
    static constexpr double UNSELECTED_SCALE = 0.9;

    static std::shared_ptr<PlanetButton> create(std::shared_ptr<platform::Image> icon,
                                                bool isDark = true);
    PlanetButton(std::shared_ptr<platform::Image> icon, bool isDark);

    // Nothing when the state is already so; 3 (just bought) becomes 1.
    void setState(int value);
    int getState() const { return state_; }
    // Nothing when the selection is already so.
    void setSelected(bool value);
    bool getIsSelected() const { return isSelected_; }

    void setObjectivesText(const std::string& value);
    void setCostText(const std::string& value);
    void setDistanceText(const std::string& value);

    void dispose() override;

    int id = 0;
    std::shared_ptr<platform::Image> icon;
    std::shared_ptr<platform::DisplayObjectContainer> planetContainer;
    std::shared_ptr<platform::Image> lockIcon;
    std::shared_ptr<IconLabel> distanceLabel;
    std::shared_ptr<IconLabel> objectivesLabel;
    std::shared_ptr<IconLabel> costLabel;
    std::shared_ptr<SelectedStarburst> starburst;
    MotionPtr selectedMotion;

private:
    void showParts();

    int state_ = -1;
    bool isSelected_ = false;
};

} // namespace game
