/*
 * Turns timeline JSON into a table of part placements per frame and answers lookups in it. parse
 * checks the document from the top down and, at the first fault it finds, sets the error and
 * returns null, so a partly read timeline is not handed out. Each track it accepts has exactly one
 * entry per frame, empty where the part is absent, and part turns a frame number into an index
 * into that track.
 */
#include "platform/assets/TimelineAnimationData.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace platform {
namespace {

// Long timelines are a few hundred frames; this only guards against absurd sizes.
constexpr long MAX_FRAMES = 100000;

// Returns false for a malformed entry. A null is valid and clears the part; otherwise the part is
// written only after all seven numbers have passed.
bool readFrame(const nlohmann::json& entry, std::optional<TimelinePart>& part) {
    if (entry.is_null()) {
        part.reset();
        return true;
    }
    if (!entry.is_array() || entry.size() != 7) {
        return false;
    }
    double values[7];
    for (std::size_t i = 0; i < 7; ++i) {
        if (!entry[i].is_number()) {
            return false;
        }
        values[i] = entry[i].get<double>();
        if (!std::isfinite(values[i])) {
            return false;
        }
    }
    part = TimelinePart{Matrix{values[0], values[1], values[2], values[3], values[4], values[5]},
                        values[6]};
    return true;
}

} // namespace

std::shared_ptr<const TimelineAnimationData>
TimelineAnimationData::parse(std::string_view json, const std::string& fallbackName,
                             std::string& error) {
    // The false argument turns exceptions off, so a syntax error comes back as a discarded value.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "timeline JSON is malformed";
        return nullptr;
    }
    std::string name = fallbackName;
    if (const auto found = document.find("name"); found != document.end()) {
        if (!found->is_string() || found->get<std::string>().empty()) {
            error = "timeline name is not a text";
            return nullptr;
        }
        name = found->get<std::string>();
    }
    const auto frameCount = document.find("frameCount");
    // The type test must come before get, which throws on a value that is not a number. A count
    // written as 12.0 parses as a float and is refused.
    if (frameCount == document.end() || !frameCount->is_number_integer() ||
        frameCount->get<long>() < 1 || frameCount->get<long>() > MAX_FRAMES) {
        error = "timeline frameCount is missing or out of range";
        return nullptr;
    }
    const int frames = static_cast<int>(frameCount->get<long>());
    const auto partsNode = document.find("parts");
    if (partsNode == document.end() || !partsNode->is_object()) {
        error = "timeline has no parts object";
        return nullptr;
    }
    std::map<std::string, std::vector<std::optional<TimelinePart>>> parts;
    for (const auto& [partName, entries] : partsNode->items()) {
        // With a frameCount of 3 a part needs three entries, nulls included.
        if (!entries.is_array() || entries.size() != static_cast<std::size_t>(frames)) {
            error = "timeline part " + partName + " does not have one entry per frame";
            return nullptr;
        }
        std::vector<std::optional<TimelinePart>>& track = parts[partName];
        track.resize(static_cast<std::size_t>(frames));
        for (std::size_t i = 0; i < track.size(); ++i) {
            if (!readFrame(entries[i], track[i])) {
                error = "timeline part " + partName + " has a bad entry at frame " +
                        std::to_string(i + 1);
                return nullptr;
            }
        }
    }
    return std::make_shared<const TimelineAnimationData>(std::move(name), frames, std::move(parts));
}

// parts_ compares keys with std::less<>, which makes it a different map type from the parameter,
// so the entries are copied across instead of the map being moved.
TimelineAnimationData::TimelineAnimationData(
    std::string name, int frameCount,
    std::map<std::string, std::vector<std::optional<TimelinePart>>> parts)
    : name_(std::move(name)), frameCount_(frameCount), parts_(parts.begin(), parts.end()) {}

std::vector<std::string> TimelineAnimationData::partNames() const {
    std::vector<std::string> names;
    names.reserve(parts_.size());
    for (const auto& entry : parts_) {
        names.push_back(entry.first);
    }
    return names;
}

std::optional<TimelinePart> TimelineAnimationData::part(const std::string& name, int frame) const {
    const auto found = parts_.find(name);
    if (found == parts_.end() || frame < 1 || frame > frameCount_) {
        return std::nullopt;
    }
    const std::vector<std::optional<TimelinePart>>& track = found->second;
    // The constructor does not check track lengths, so a track shorter than frameCount_ counts as
    // absent past its end.
    if (static_cast<std::size_t>(frame) > track.size()) {
        return std::nullopt;
    }
    return track[static_cast<std::size_t>(frame) - 1];
}

} // namespace platform
