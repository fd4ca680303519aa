/*
 * Turns the cannon's timelines into JSON files, one per timeline, each named after it. write()
 * fetches the timelines from CannonRig and passes each through toJson(), which bakes a part's
 * position, rotation and scale into one matrix per frame.
 */
#include "TimelineWriter.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

// Prints four decimals at most and drops trailing zeros: 1.5 goes from "1.5000" to "1.5", and 2
// from "2.0000" to "2". Tiny values are zeroed first so that no "-0.0000" comes out.
std::string number(double v) {
    if (std::abs(v) < 5e-5) {
        v = 0;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    std::string s = text;
    while (s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

} // namespace

std::string TimelineWriter::toJson(const Timeline& timeline) {
    std::string json = "{\"name\": \"" + timeline.name +
                       "\", \"frameCount\": " + std::to_string(timeline.frameCount) +
                       ",\n \"parts\": {";
    bool firstPart = true;
    for (const auto& [name, frames] : timeline.parts) {
        json += firstPart ? "\n  \"" : ",\n  \"";
        firstPart = false;
        json += name + "\": [";
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (i > 0) {
                json += ", ";
            }
            if (!frames[i]) {
                // The null holds the frame's place, so later frames keep their index.
                json += "null";
                continue;
            }
            const PartPose& p = *frames[i];
            const double c = std::cos(p.rotation), s = std::sin(p.rotation);
            // Scale is applied before rotation: with rotation 0 and scales 2 and 3 the first four
            // numbers are 2, 0, 0, 3.
            json += "[" + number(c * p.scaleX) + ", " + number(s * p.scaleX) + ", " +
                    number(-s * p.scaleY) + ", " + number(c * p.scaleY) + ", " + number(p.x) +
                    ", " + number(p.y) + ", " + number(p.alpha) + "]";
        }
        json += "]";
    }
    json += "\n }\n}\n";
    return json;
}

void TimelineWriter::write(const std::filesystem::path& dir) const {
    std::filesystem::create_directories(dir);
    for (const Timeline& timeline :
         {CannonRig::playRise(), CannonRig::playFire(), CannonRig::shopEnter(),
          CannonRig::shopLeave(), CannonRig::petHead()}) {
        std::ofstream out(dir / (timeline.name + ".json"), std::ios::binary);
        out << toJson(timeline);
        if (!out) {
            throw std::runtime_error("cannot write the timeline " + timeline.name);
        }
    }
}

} // namespace assetgen
