#pragma once

#include "display/DefaultButton.hpp"

namespace game {

// A default button with an on/off state that flips on every tap, after the tap callback.
// Subclasses show the state in invalidate.
class ToggleButton : public DefaultButton {
public:
    void setToggled(bool value);
    bool getIsToggled() const { return isToggled; }

protected:
    void onTouchReleaseInside() override;
    virtual void onToggle();
    virtual void invalidate() {}

    bool isToggled = false;
};

} // namespace game
