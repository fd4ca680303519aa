#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"

#include <memory>

namespace game {

// The overlay shown while a play loads: a black backdrop and a bar that follows the
// last progress value. Stands in for the loading message until the UI kit serves it.
class LoadingOverlay : public platform::DisplayObjectContainer {
public:
    LoadingOverlay();
    void start() { running_ = true; }
    void stop() { running_ = false; }
    void setProgress(double value);
    double progress() const { return progress_; }
    bool isRunning() const { return running_; }

private:
    std::shared_ptr<platform::Quad> bar_;
    double progress_ = 0;
    bool running_ = false;
};

} // namespace game
