#pragma once

#include "src/layout/ScreenScan.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace layoutcheck {

// Two renders of one screen: as shown, and with every text hidden.
struct RenderedScreen {
    int width = 0;
    int height = 0;
    double scale = 1; // pixels per stage unit
    double offsetX = 0;
    double offsetY = 0;
    std::vector<std::uint8_t> withText; // RGBA, rows top first
    std::vector<std::uint8_t> withoutText;
};

struct Finding {
    std::string check; // "outside screen", "outside box", "text overlap", ...
    std::string element;
    std::string detail;
};

constexpr double MIN_CONTRAST = 3.0;

// WCAG relative luminance of an 8-bit sRGB colour.
double relativeLuminance(std::uint8_t r, std::uint8_t g, std::uint8_t b);
double contrastRatio(double luminanceA, double luminanceB);

// Every fault of the screen's texts and buttons inside `visible` (stage units).
std::vector<Finding> checkScreen(const ScreenScan& scan, const platform::Rectangle& visible,
                                 const RenderedScreen& rendered);

} // namespace layoutcheck
