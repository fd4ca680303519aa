#include "NameTable.hpp"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace assetgen {

std::string TextureEntry::frameName(int frame) const {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", frame);
    return name + "/" + digits;
}

NameTable NameTable::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot open name table " + path);
    }
    NameTable table;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::istringstream fields(line);
        TextureEntry entry;
        if (!(fields >> entry.set >> entry.name >> entry.frames >> entry.width >> entry.height >>
              entry.style)) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": bad entry");
        }
        if (const auto colon = entry.set.find(':'); colon != std::string::npos) {
            entry.packGroup = entry.set.substr(colon + 1);
            entry.set.resize(colon);
            if (entry.set.empty() || entry.packGroup.empty()) {
                throw std::runtime_error(path + ":" + std::to_string(lineNumber) +
                                         ": bad pack group");
            }
        }
        std::getline(fields, entry.text);
        auto textStart = entry.text.find_first_not_of(" \t");
        entry.text = textStart == std::string::npos ? "" : entry.text.substr(textStart);
        if (entry.width <= 0 || entry.height <= 0 || entry.frames < 0) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": bad size");
        }
        table.entries_.push_back(std::move(entry));
    }
    return table;
}

std::vector<TextureEntry> NameTable::entriesOfSet(const std::string& set) const {
    std::vector<TextureEntry> result;
    for (const auto& entry : entries_) {
        if (entry.set == set) {
            result.push_back(entry);
        }
    }
    return result;
}

std::vector<std::string> NameTable::sets() const {
    std::vector<std::string> result;
    std::set<std::string> seen;
    for (const auto& entry : entries_) {
        if (seen.insert(entry.set).second) {
            result.push_back(entry.set);
        }
    }
    return result;
}

} // namespace assetgen
