#pragma once

// Runs one case of a benchmark program in a fresh process of its own (so memory and the
// driver start clean) and reads the `key=value` words it prints.

#include "platform/runtime/AppHost.hpp"
#include "platform/runtime/Log.hpp"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

// `self --case ARGS`; an `error=WHY` word is printed after `label` and gives no figures.
inline std::map<std::string, double>
runCaseProcess(const std::string& self, const std::string& args, const std::string& label) {
    std::map<std::string, double> figures;
    const std::string command = "'" + self + "' --case " + args;
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) {
        return figures;
    }
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, child) != nullptr) {
        output += buffer;
    }
    pclose(child);
    std::istringstream words(output);
    std::string word;
    while (words >> word) {
        const auto equals = word.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = word.substr(0, equals);
        if (key == "error") {
            std::printf("%s: %s\n", label.c_str(), word.substr(equals + 1).c_str());
            return {};
        }
        figures[key] = std::strtod(word.c_str() + equals + 1, nullptr);
    }
    return figures;
}

// The last lines of the log of a case, kept quiet; they tell why a case could not start.
inline std::vector<std::string>& caseLog() {
    static std::vector<std::string> lines;
    return lines;
}
inline void printCaseLog() {
    for (const std::string& line : caseLog()) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

// The offscreen window of a case, with the log kept quiet; none (and an `error=` word
// printed) when it cannot be opened.
inline std::unique_ptr<platform::AppHost> openCaseWindow(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::setLogSink([](std::string_view line) {
        auto& lines = caseLog();
        lines.emplace_back(line);
        if (lines.size() > 20) {
            lines.erase(lines.begin());
        }
    });
    platform::AppHost::Settings settings;
    settings.windowWidth = width;
    settings.windowHeight = height;
    std::string error;
    auto host = platform::AppHost::create(settings, &error);
    if (!host) {
        std::printf("error=%s\n", error.empty() ? "no-window" : "no-gl-context");
    }
    return host;
}

inline const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

} // namespace bench
