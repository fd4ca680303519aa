#pragma once

// Runs one case of a benchmark in a fresh process of its own and reads back the figures
// it prints as `key=value` words. A word `error=why` is printed under `label` and no
// figure of that case is kept.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace bench {

inline std::map<std::string, double> childFigures(const std::string& command,
                                                  const std::string& label) {
    std::map<std::string, double> figures;
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) {
        return figures;
    }
    std::string output;
    char buffer[512];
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

} // namespace bench
