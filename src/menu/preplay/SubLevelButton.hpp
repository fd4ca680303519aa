#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "display/DefaultButton.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

class SubLevelProgressBar;

// An unlocked sub-level: its number over the progress of its three targets. While
// selected it cannot be tapped and pulses. Build it with create().
class SubLevelButton : public DefaultButton {
public:
    static constexpr double SIZE = 72;
    // The row leaves 7 units between neighbours: their tap areas meet half-way.
    static constexpr double TAP_PADDING = 3.5;

    static std::shared_ptr<SubLevelButton> create(int id);
    explicit SubLevelButton(int id);

    void setNumText(const std::string& value);
    // Nothing when the selection is already so.
    void setSelected(bool value);
    bool getIsSelected() const { return isSelected_; }
    void dispose() override;

    int id;
    std::shared_ptr<platform::DisplayObjectContainer> inner;
    std::shared_ptr<platform::Image> background;
    std::shared_ptr<platform::TextField> numText;
    std::shared_ptr<SubLevelProgressBar> bar;
    MotionPtr selectedMotion;

private:
    void stopSelectedMotion();

    bool isSelected_ = false;
};

} // namespace game
