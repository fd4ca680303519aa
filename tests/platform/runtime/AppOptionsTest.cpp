/*
 * Feeds argument lists to AppOptions::parse and checks the options or the error that come back.
 * The result carries an optional set of options beside an error text, so the accepting tests
 * assert that options exist before reading through them. The last argument of parse is the asset
 * root that applies when the list gives none.
 */
#include "platform/runtime/AppOptions.hpp"

#include <gtest/gtest.h>

namespace {

using platform::AppOptions;

TEST(AppOptions, DefaultsWithoutArguments) {
    const auto result = AppOptions::parse(std::vector<std::string>{}, "/opt/assets");
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->windowWidth, 1280);
    EXPECT_EQ(result.options->windowHeight, 800);
    EXPECT_FALSE(result.options->fullscreen);
    EXPECT_EQ(result.options->assetRoot, "/opt/assets");
    EXPECT_EQ(result.options->storageDir, "");
    EXPECT_FALSE(result.options->seed);
    EXPECT_EQ(result.options->frameLimit, 0);
}

TEST(AppOptions, ReadsEveryOptionInBothForms) {
    const auto result =
        AppOptions::parse({"--window", "1024x768", "--fullscreen", "--assets=/a", "--storage", "/s",
                           "--seed=18446744073709551615", "--frames", "30"},
                          "/default");
    ASSERT_TRUE(result.options) << result.error;
    // Safe to bind only after the assertion above, since dereferencing an empty optional is
    // undefined.
    const AppOptions& o = *result.options;
    EXPECT_EQ(o.windowWidth, 1024);
    EXPECT_EQ(o.windowHeight, 768);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.assetRoot, "/a");
    EXPECT_EQ(o.storageDir, "/s");
    ASSERT_TRUE(o.seed);
    // This is 2^64 - 1, the largest unsigned 64-bit value, so reading the seed through a signed
    // integer or a double would fail here.
    EXPECT_EQ(*o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.frameLimit, 30);
}

TEST(AppOptions, ArgvFormSkipsProgramName) {
    // The count of 2 includes the program name, so only the window option is parsed. The capital X
    // shows that the size separator may be in either case.
    const char* argv[] = {"fluxpaws", "--window=640X400"};
    const auto result = AppOptions::parse(2, argv, "");
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->windowWidth, 640);
    EXPECT_EQ(result.options->windowHeight, 400);
}

TEST(AppOptions, HelpIsAskedForAndUsageNamesEveryOption) {
    const auto result = AppOptions::parse({"--help"}, "");
    ASSERT_TRUE(result.options);
    EXPECT_TRUE(result.options->helpRequested);
    for (const char* name :
         {"--window", "--fullscreen", "--assets", "--storage", "--seed", "--frames"}) {
        EXPECT_NE(AppOptions::usage().find(name), std::string::npos) << name;
    }
}

TEST(AppOptions, RejectsBadInput) {
    // Each row is a complete argument list with one fault: a missing or empty value, a size with a
    // part lacking, zero, negative, too large or extra, a number with a sign, trailing letters or
    // too many digits, a value given to a plain flag, or an argument that is no option.
    const std::vector<std::vector<std::string>> bad = {
        {"--window"},
        {"--window", "1280"},
        {"--window", "0x800"},
        {"--window", "-5x800"},
        {"--window", "1280x800x3"},
        {"--window", "99999x800"},
        {"--window", "axb"},
        {"--seed", "-1"},
        {"--seed", "12abc"},
        {"--seed", "99999999999999999999999"},
        {"--frames", "-3"},
        {"--frames"},
        {"--storage", ""},
        {"--assets"},
        {"--fullscreen=yes"},
        {"--unknown"},
        {"stray"},
    };
    for (const auto& args : bad) {
        const auto result = AppOptions::parse(args, "");
        // A rejected list must leave the options empty and also explain itself, so both halves of
        // the result are checked.
        EXPECT_FALSE(result.options) << "accepted: " << ::testing::PrintToString(args);
        EXPECT_FALSE(result.error.empty());
    }
}

} // namespace
