#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/TextField.hpp"

#include <string>
#include <vector>

namespace layoutcheck {

// A visible text with its glyph boxes in stage units, in drawing order.
struct ScannedText {
    std::string name; // the text and the classes it sits in
    platform::TextField* field = nullptr;
    std::vector<platform::Rectangle> glyphs;      // on stage, cut by masks
    std::vector<platform::Rectangle> glyphsInBox; // in the field's own units, uncut
    platform::Rectangle box;                      // the field's box, in its own units
    bool cutByMask = false;
    int order = 0;
};

// A visible picture, in drawing order.
struct ScannedImage {
    std::string name;
    platform::Rectangle bounds; // on stage, cut by masks
    int order = 0;
};

// A button a finger can reach: its hit area answers the stage's hit test somewhere.
struct ScannedButton {
    std::string name;
    platform::Rectangle hitArea; // on stage
};

struct ScreenScan {
    std::vector<ScannedText> texts;
    std::vector<ScannedImage> images;
    std::vector<ScannedButton> buttons;
};

// Walks `stage` in drawing order.
ScreenScan scanScreen(platform::DisplayObject& stage);

} // namespace layoutcheck
