/*
 * Turns the command line into an AppOptions value or an error text. The argc/argv overload drops
 * the program name and hands the rest to the vector overload, which walks the arguments once from
 * left to right and stops at the first one it cannot accept. Numbers and window sizes go through
 * parseNumber and parseWindowSize, which demand that the whole text match. A result carries either
 * options or a message built by failure, not both.
 */
#include "platform/runtime/AppOptions.hpp"

#include <charconv>
#include <limits>
#include <string_view>

namespace platform {
namespace {

// std::from_chars stops quietly at the first character it cannot use, so the comparison with the
// end is what refuses "12px". By then `out` may already hold 12, which is why callers pass a local
// and copy it only on success. Leading blanks, a plus sign and overflow are refused as well.
template <typename Number> bool parseNumber(std::string_view text, Number& out) {
    if (text.empty()) {
        return false;
    }
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

AppOptions::ParseResult failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

} // namespace

bool AppOptions::parseWindowSize(std::string_view text, int& width, int& height) {
    // The first cross splits the text, so "800x600x2" leaves "600x2" as the height, which
    // parseNumber refuses.
    const auto cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) {
        return false;
    }
    int w = 0;
    int h = 0;
    if (!parseNumber(text.substr(0, cross), w) || !parseNumber(text.substr(cross + 1), h)) {
        return false;
    }
    // The limit itself is allowed: 16384 passes, 16385 on either side does not.
    constexpr int maxSide = 16384;
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

AppOptions::ParseResult AppOptions::parse(const std::vector<std::string>& args,
                                          const std::string& defaultAssetRoot) {
    // Later options overwrite earlier ones, so the last of a repeated option wins. --help does not
    // end the walk; a bad argument after it still fails the parse.
    AppOptions options;
    options.assetRoot = defaultAssetRoot;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names with two dashes are split, and at the first '=': "--assets=a=b" gives the
        // value "a=b", while "-h=1" stays whole and ends up as unknown. The value has to be copied
        // before the name is cut short.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        // An inline value wins even when it is empty. Otherwise the next argument is consumed by
        // moving the loop's own index, so the loop does not read it again as an option.
        auto takeValue = [&](std::string& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                return false;
            }
            out = args[++i];
            return true;
        };
        auto missing = [&] { return failure("missing value for " + name); };

        if (name == "--fullscreen") {
            if (inlineValue) {
                return failure("--fullscreen takes no value");
            }
            options.fullscreen = true;
        } else if (name == "--help" || name == "-h") {
            options.helpRequested = true;
        } else if (name == "--window") {
            std::string value;
            if (!takeValue(value)) {
                return missing();
            }
            if (!parseWindowSize(value, options.windowWidth, options.windowHeight)) {
                return failure("bad window size '" + value + "' (expected WIDTHxHEIGHT)");
            }
            options.windowSizeGiven = true;
        } else if (name == "--assets" || name == "--storage") {
            std::string value;
            if (!takeValue(value)) {
                return missing();
            }
            // "--assets=" gets this far, since takeValue counts an empty text as a value.
            if (value.empty()) {
                return failure("empty directory for " + name);
            }
            (name == "--assets" ? options.assetRoot : options.storageDir) = value;
        } else if (name == "--seed") {
            std::string value;
            std::uint64_t seed = 0;
            if (!takeValue(value)) {
                return missing();
            }
            // The seed is unsigned, so "-1" is refused. A seed of 0 is stored and stays distinct
            // from no seed at all.
            if (!parseNumber(std::string_view(value), seed)) {
                return failure("bad seed '" + value + "'");
            }
            options.seed = seed;
        } else if (name == "--frames") {
            std::string value;
            int frames = 0;
            if (!takeValue(value)) {
                return missing();
            }
            if (!parseNumber(std::string_view(value), frames) || frames < 0) {
                return failure("bad frame count '" + value + "'");
            }
            options.frameLimit = frames;
        } else {
            // Quotes the argument rather than `name`, which has lost its "=value" part by now.
            return failure("unknown option '" + args[i] + "'");
        }
    }
    return {options, {}};
}

AppOptions::ParseResult AppOptions::parse(int argc, const char* const* argv,
                                          const std::string& defaultAssetRoot) {
    std::vector<std::string> args;
    // With no arguments after the program name the list stays empty and the defaults are returned.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return parse(args, defaultAssetRoot);
}

// The 1280x800 here is typed out, not taken from the windowWidth and windowHeight defaults, so
// change them together.
std::string AppOptions::usage() {
    return "options:\n"
           "  --window WxH     a window of this size in pixels (default: as it was left,\n"
           "                   else 1280x800)\n"
           "  --fullscreen     fill the screen (default: as it was left)\n"
           "  --assets DIR     read-only application directory with the asset tree\n"
           "  --storage DIR    writable app-storage directory\n"
           "  --seed N         seed of the game's random source\n"
           "  --frames N       quit after N frames\n";
}

} // namespace platform
