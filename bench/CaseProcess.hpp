#pragma once

// Runs one case of a benchmark program in a fresh process of its own (so memory and the
// driver start clean) and reads the `key=value` words it prints.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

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

inline const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

} // namespace bench
