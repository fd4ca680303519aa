#pragma once

#include "platform/display/Image.hpp"

#include <memory>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
} // namespace platform

namespace game {

// A light plate behind a dark caption on a dark panel, so that the caption reads.
class CaptionPlate : public platform::Image {
public:
    static constexpr double MARGIN = 3;

    CaptionPlate();

    // A plate round the words of `text` (or the picture `label`), added to their parent
    // just below them. Nothing happens while they have no parent.
    static std::shared_ptr<CaptionPlate> placeBehind(platform::TextField& text);
    static std::shared_ptr<CaptionPlate> placeBehind(platform::DisplayObject& label);

private:
    static std::shared_ptr<CaptionPlate> placeOver(platform::DisplayObject& object,
                                                   const platform::Rectangle& area);
};

} // namespace game
