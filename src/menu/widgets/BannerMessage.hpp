#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// A red banner that slides up from the bottom edge of the screen, waits and slides away.
// Build it with std::make_shared.
class BannerMessage : public platform::DisplayObjectContainer {
public:
    static constexpr double HEIGHT = 55;
    static constexpr double SLIDE_SECONDS = 0.3;

    void setDisplayContainer(const std::shared_ptr<platform::DisplayObjectContainer>& value) {
        displayContainer_ = value;
    }
    // Restarts a banner already on its way.
    void animateIn();

protected:
    BannerMessage(const std::string& text, double waitSeconds);
    void centreLabel();
    // What happens once the banner has slid away.
    virtual void onAnimateOutComplete() = 0;

    std::shared_ptr<platform::TextField> label;

private:
    double waitSeconds_;
    std::weak_ptr<platform::DisplayObjectContainer> displayContainer_;
};

} // namespace game
