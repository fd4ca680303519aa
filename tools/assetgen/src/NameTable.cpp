/*
 * Reads a line-based text table into picture entries and answers questions about them. Loading has
 * two phases: each line is parsed first, with the pack lines set aside, and only then are those
 * matched against the finished entries, so a pack line may stand above the pictures it names. A
 * pack line's position among the pack lines becomes its group number, which is stored in the
 * entries and also indexes the list that the group lookup searches. The queries keep the order of
 * the table.
 */
#include "NameTable.hpp"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace assetgen {

std::string TextureEntry::frameName(int frame) const {
    char digits[16];
    // Pads to at least four digits, so frame 7 of "walk" is "walk/0007".
    std::snprintf(digits, sizeof digits, "%04d", frame);
    return name + "/" + digits;
}

NameTable NameTable::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot open name table " + path);
    }
    NameTable table;
    struct PackLine {
        int lineNumber;
        std::string set;
        std::string group;
        std::vector<std::string> names;
    };
    std::vector<PackLine> packLines;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string keyword;
        // The first word is read through a stream of its own, so `fields` still stands at the
        // start of the line and an ordinary entry can read its set from it.
        std::istringstream(line) >> keyword;
        if (keyword == "pack") {
            // pack SET GROUP NAME...: the group's word names it for the generator's own
            // pictures (the glyph pages) that join it.
            PackLine pack{lineNumber, {}, {}, {}};
            std::string name;
            fields >> keyword >> pack.set >> pack.group;
            while (fields >> name) {
                pack.names.push_back(name);
            }
            // Catches a missing set or group too, because the failed read stops the name loop
            // before its first round.
            if (pack.names.empty()) {
                throw std::runtime_error(path + ":" + std::to_string(lineNumber) +
                                         ": a pack line without names");
            }
            packLines.push_back(std::move(pack));
            continue;
        }
        TextureEntry entry;
        if (!(fields >> entry.set >> entry.name >> entry.frames >> entry.width >> entry.height >>
              entry.style)) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": bad entry");
        }
        // The text is the rest of the line, spaces included; it stays empty when the line ends
        // after the style.
        std::getline(fields, entry.text);
        auto textStart = entry.text.find_first_not_of(" \t");
        entry.text = textStart == std::string::npos ? "" : entry.text.substr(textStart);
        if (entry.width <= 0 || entry.height <= 0 || entry.frames < 0) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": bad size");
        }
        table.entries_.push_back(std::move(entry));
    }
    // The pointers lead into entries_, which must not grow from here on, or they would dangle.
    // When a set lists a name twice, the later entry takes the key.
    std::map<std::pair<std::string, std::string>, TextureEntry*> byName;
    for (TextureEntry& entry : table.entries_) {
        byName[{entry.set, entry.name}] = &entry;
    }
    for (std::size_t group = 0; group < packLines.size(); ++group) {
        const PackLine& pack = packLines[group];
        table.packGroups_.emplace_back(pack.set, pack.group);
        for (const std::string& name : pack.names) {
            const auto found = byName.find({pack.set, name});
            const std::string where = path + ":" + std::to_string(pack.lineNumber) + ": ";
            if (found == byName.end()) {
                throw std::runtime_error(where + name + " is not in the set " + pack.set);
            }
            // A fresh entry holds -1, so zero or more means already claimed. A name repeated on
            // one pack line stops here too.
            if (found->second->packGroup >= 0) {
                throw std::runtime_error(where + name + " is in two pack groups");
            }
            found->second->packGroup = static_cast<int>(group);
        }
    }
    return table;
}

int NameTable::packGroupNumber(const std::string& set, const std::string& group) const {
    for (std::size_t number = 0; number < packGroups_.size(); ++number) {
        // The first match wins when two pack lines share both set and word.
        if (packGroups_[number] == std::make_pair(set, group)) {
            return static_cast<int>(number);
        }
    }
    return -1;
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
        // insert reports true just for a new name, which gives first-appearance order instead of
        // the sorted order of `seen`.
        if (seen.insert(entry.set).second) {
            result.push_back(entry.set);
        }
    }
    return result;
}

} // namespace assetgen
