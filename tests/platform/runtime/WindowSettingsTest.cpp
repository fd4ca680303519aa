/*
 * Checks how the window settings are read from text, kept in a file, combined with the command
 * line and fitted to a screen. Each value is optional, so "not set" stays distinct from false or
 * zero until choose fills the gaps with defaults. parse works on text alone and load on a file;
 * choose then weighs the result against the parsed AppOptions, and fitWithin changes a size in
 * place.
 */
#include "platform/runtime/WindowSettings.hpp"

#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using platform::AppOptions;
using platform::WindowSettings;

// What is read from the file: good lines count, anything else is skipped.
TEST(WindowSettingsTest, ReadsWhatItCanAndSkipsTheRest) {
    struct Case {
        std::string text;
        std::optional<bool> fullscreen;
        std::optional<int> width;
        std::optional<int> height;
    };
    // A size counts as a whole or not at all: "8x" sets neither width nor height. Of two good
    // lines the later one wins, so 800x500 followed by 1024x768 gives 1024 and 768. The last row
    // passes its length, 30, because the string would otherwise end at the zero byte after 9x9.
    const Case cases[] = {
        {"fullscreen = on\nwindow = 1280x800\n", true, 1280, 800},
        {"  fullscreen=off \r\n window =  640X400\r\n", false, 640, 400},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"fullscreen = yes\nwindow = 1280\n", std::nullopt, std::nullopt, std::nullopt},
        {"window = 0x800\nwindow = 99999x800\nwindow = -5x10\nwindow = 8x\n", std::nullopt,
         std::nullopt, std::nullopt},
        {"window = 1920x1080x3\nfullscreen\n=on\n", std::nullopt, std::nullopt, std::nullopt},
        {"window = 800x500\nwindow = 1024x768\n", std::nullopt, 1024, 768},
        {"# a comment = on\nvolume = 11\nfullscreen = on", true, std::nullopt, std::nullopt},
        {"window = 99999999999999999999x800\n", std::nullopt, std::nullopt, std::nullopt},
        // A stray byte spoils only its own line.
        {std::string("window = 9x9\0\nfullscreen = on\n", 30), true, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const WindowSettings read = WindowSettings::parse(c.text);
        EXPECT_EQ(read.fullscreen, c.fullscreen);
        EXPECT_EQ(read.width, c.width);
        EXPECT_EQ(read.height, c.height);
    }
}

TEST(WindowSettingsTest, WhatIsSavedIsReadBackAndAHugeFileIsReadOnlyInPart) {
    testsupport::TempDirectory dir;
    const auto file = dir.path() / WindowSettings::FILE_NAME;
    // A missing file reads as settings with nothing set, not as an error, which is what a first
    // start meets.
    EXPECT_EQ(WindowSettings::load(file).fullscreen, std::nullopt) << "no file";
    WindowSettings kept;
    kept.fullscreen = true;
    kept.width = 1000;
    kept.height = 600;
    ASSERT_TRUE(kept.save(file));
    const WindowSettings read = WindowSettings::load(file);
    EXPECT_EQ(read.fullscreen, true);
    EXPECT_EQ(read.width, 1000);
    EXPECT_EQ(read.height, 600);

    // Past the first kilobytes nothing counts, however long the file.
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // The filler is 8 << 20 = 8388608 bytes, so the window line lies far behind the part that
        // is read, while the fullscreen line is at the very start.
        out << "fullscreen = on\n" << std::string(8 << 20, '#') << "\nwindow = 700x450\n";
    }
    const WindowSettings huge = WindowSettings::load(file);
    EXPECT_EQ(huge.fullscreen, true);
    EXPECT_EQ(huge.width, std::nullopt);
}

// The command line wins: --window gives that window, --fullscreen the full screen; what it
// leaves open comes from what was kept.
TEST(WindowSettingsTest, TheCommandLineWinsOverWhatWasKept) {
    WindowSettings kept;
    kept.fullscreen = true;
    kept.width = 1000;
    kept.height = 600;
    struct Case {
        const char* name;
        std::vector<std::string> args;
        WindowSettings::Choice choice;
    };
    // A window given alone also overrides the kept full screen. With --fullscreen alone the kept
    // 1000x600 is still passed on as the window size.
    const Case cases[] = {
        {"nothing given", {}, {1000, 600, true}},
        {"--window", {"--window", "640x400"}, {640, 400, false, false}},
        {"--fullscreen", {"--fullscreen"}, {1000, 600, true}},
        {"both", {"--window", "640x400", "--fullscreen"}, {640, 400, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = AppOptions::parse(c.args, "assets");
        ASSERT_TRUE(parsed.options);
        EXPECT_EQ(kept.choose(*parsed.options), c.choice);
    }
    const auto defaults = AppOptions::parse(std::vector<std::string>{}, "assets");
    EXPECT_EQ(WindowSettings{}.choose(*defaults.options),
              (WindowSettings::Choice{1280, 800, false}));
    // Only the full screen is set here, so the size must fall back to the default 1280x800 by
    // itself.
    WindowSettings windowOnly;
    windowOnly.fullscreen = false;
    EXPECT_EQ(windowOnly.choose(*defaults.options), (WindowSettings::Choice{1280, 800, false}));
}

// A window larger than the screen shrinks to it and keeps its shape; one that fits, or an
// area that cannot be read, leaves it as it is.
TEST(WindowSettingsTest, AWindowLargerThanTheScreenShrinksToItInItsShape) {
    struct Case {
        int width, height, areaWidth, areaHeight, fittedWidth, fittedHeight;
    };
    // The smaller of the two ratios sets the scale and fractions are cut off: 2560x1600 in
    // 1366x728 scales by 728 / 1600 = 0.455, and 2560 * 0.455 = 1164.8 gives 1164. In an area of
    // 1x1 the height would come out as 0, so a side never drops below 1.
    const Case cases[] = {
        {1280, 800, 1920, 1080, 1280, 800}, {1920, 1080, 1920, 1080, 1920, 1080},
        {2560, 1600, 1366, 728, 1164, 728}, {3000, 1000, 1024, 768, 1024, 341},
        {1280, 800, 0, 0, 1280, 800},       {1280, 800, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " in " +
                     std::to_string(c.areaWidth) + "x" + std::to_string(c.areaHeight));
        int width = c.width;
        int height = c.height;
        WindowSettings::fitWithin(width, height, c.areaWidth, c.areaHeight);
        EXPECT_EQ(width, c.fittedWidth);
        EXPECT_EQ(height, c.fittedHeight);
    }
}

} // namespace
