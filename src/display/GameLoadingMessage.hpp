#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// The black cover of the loading between plays: "LOADING" over a progress bar that
// closes a tenth of the gap to the reported progress every frame between start and stop.
// Build it with std::make_shared.
class GameLoadingMessage : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    GameLoadingMessage();

    void start();
    void stop();
    // The loaded fraction, 0 to 1.
    void setProgressValue(double value);
    void setLoadingText(const std::string& text);
    void advanceTime(double seconds) override;
    void dispose() override;

    double getBarValue() const;
    double getProgressValue() const { return bar_->targetValue; }
    const std::shared_ptr<platform::TextField>& getCaption() const { return caption_; }

private:
    class BarDisplayContainer : public platform::DisplayObjectContainer {
    public:
        BarDisplayContainer();
        void step();

        std::shared_ptr<platform::Quad> fill;
        double targetValue = 0;
        double currentValue = 0;
    };

    void centreCaption();

    std::shared_ptr<BarDisplayContainer> bar_;
    std::shared_ptr<platform::TextField> caption_;
};

} // namespace game
