#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// What the local rewarded-video stand-in puts over the whole window while its video
// plays: a plain picture titled "Video", the seconds left with a bar running down, and
// a close control in the top right corner. It takes every touch that lands on it, so
// nothing beneath hears them. Make it with std::make_shared.
class SimulatedVideoScreen : public DisplayObjectContainer {
public:
    static constexpr double CLOSE_SIZE = 44.0;
    static constexpr double CLOSE_MARGIN = 12.0;

    explicit SimulatedVideoScreen(const std::string& fontName);
    ~SimulatedVideoScreen() override;

    // Fits the picture to `area`, the part of the stage the window shows.
    void layout(const Rectangle& area);
    // Shows the whole seconds left (rounded up) and the bar's share of the length.
    void showTimeLeft(std::int64_t leftMs, std::int64_t lengthMs);
    // Called when a touch begins on the close control.
    void setOnClose(std::function<void()> value) { onClose_ = std::move(value); }
    void dispose() override;

    const std::shared_ptr<DisplayObjectContainer>& closeControl() const { return closeControl_; }
    const std::shared_ptr<TextField>& countdownText() const { return countdown_; }
    const std::shared_ptr<TextField>& titleText() const { return title_; }

private:
    void onTouch(Event& event);

    std::shared_ptr<Quad> backdrop_;
    std::shared_ptr<Quad> picture_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<TextField> countdown_;
    std::shared_ptr<Quad> barTrack_;
    std::shared_ptr<Quad> barFill_;
    std::shared_ptr<DisplayObjectContainer> closeControl_;
    std::function<void()> onClose_;
    ListenerToken touchListener_;
    double barWidth_ = 0;
};

} // namespace platform
