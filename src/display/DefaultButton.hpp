#pragma once

#include "display/TouchButton.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class GroupMotion;

// A touch button with press feedback: a grey tint, a shrink to 95 % of its resting
// scale and the two button sounds. The feedback runs on the app-wide motion engine.
class DefaultButton : public TouchButton {
public:
    static constexpr std::uint32_t PRESSED_TINT = 0x898989;
    static constexpr std::uint32_t NO_TINT = 0xFFFFFF;

    // The resting scale; the feedback returns to it.
    void setScale(double value);
    std::uint32_t getTintValue() const { return tintValue; }
    void dispose() override;

    double currentScale = 1;

protected:
    void onTouchStarted(const TouchRecord& touch) override;
    void onTouchEnded(const TouchRecord& touch) override;
    void onTouchReleaseInside() override;
    virtual void onRollOver();
    virtual void onRollOut();
    static void setImagesColor(const std::vector<std::weak_ptr<platform::DisplayObject>>& images,
                               std::uint32_t color);
    // The descendants that carry a tint colour, collected anew on every call.
    std::vector<std::weak_ptr<platform::DisplayObject>> getTintableChildren();

    std::uint32_t tintValue = NO_TINT;
    std::shared_ptr<GroupMotion> animateMotion;

private:
    void startFeedback(std::uint32_t toColor, bool pressing);
};

} // namespace game
