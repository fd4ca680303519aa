#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <functional>
#include <memory>

namespace game {

class ImageButton;

// The panel of an instruction message: its background, the message picture and a close
// button in the top right corner. Its origin is its bottom left corner.
class InstructionsMessagePanel : public platform::DisplayObjectContainer {
public:
    explicit InstructionsMessagePanel(std::shared_ptr<platform::DisplayObject> message);

    void setOnClosed(std::function<void()> callback) { closeCallback = std::move(callback); }
    const std::shared_ptr<ImageButton>& getCloseButton() const { return closeButton_; }
    double backgroundWidth() const;
    double backgroundHeight() const;
    void dispose() override;

    std::function<void()> closeCallback;

private:
    std::shared_ptr<platform::Image> background_;
    std::shared_ptr<ImageButton> closeButton_;
};

} // namespace game
