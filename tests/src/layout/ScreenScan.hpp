#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <functional>

#include <string>
#include <vector>

namespace layoutcheck {

// A visible text with its glyph boxes in stage units, in drawing order. Words painted
// into a picture (label art) count as one text whose one glyph is the picture.
struct ScannedText {
    std::string name; // the text and the classes it sits in
    platform::DisplayObject* object = nullptr;
    platform::TextField* field = nullptr;         // null for label art
    std::vector<platform::Rectangle> glyphs;      // on stage, cut by masks
    std::vector<platform::Rectangle> glyphsInBox; // in the field's own units, uncut
    platform::Rectangle box;                      // the field's box, in its own units
    bool cutByMask = false;
    int order = 0;
};

// A visible picture, in drawing order.
struct ScannedImage {
    std::string name;           // the classes it sits in, and its texture's name where it is known
    platform::Rectangle bounds; // on stage, cut by masks
    int order = 0;
    platform::Image* image = nullptr; // null for a plain quad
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

// The words a picture shows, or empty when it is no label art.
using WordArtLookup = std::function<std::string(const platform::Image&)>;
// The name of a picture's texture, or empty.
using PictureNameLookup = std::function<std::string(const platform::Image&)>;

// Walks `stage` in drawing order; a finger reaches only points inside `visible`.
ScreenScan scanScreen(platform::DisplayObject& stage, const platform::Rectangle& visible,
                      const WordArtLookup& wordArt = {}, const PictureNameLookup& pictureName = {});

} // namespace layoutcheck
