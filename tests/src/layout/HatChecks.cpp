/*
 * Finds the hats drawn on a stage and reports those that do not sit on a pet's head. PetArt::load
 * reads where heads and hat ink lie inside each picture, findWornHats walks the display tree and
 * pairs a hat with a nearby head, and checkHats judges the pairs. Pictures are recognised by the
 * texture name that the caller's nameOf returns. Boxes are compared in stage units, but the hat's
 * position over the head in the pet picture's own units.
 */
#include "src/layout/HatChecks.hpp"

#include "platform/display/DisplayObjectContainer.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace layoutcheck {
namespace {

// Boxes must overlap by more than this in both directions to count as touching, so a shared edge
// or a rounding error is not enough.
constexpr double SLACK = 0.75;

// Walks up from the object and fails on the first ancestor that is hidden or nearly transparent.
// Alpha is tested level by level, not multiplied. An object whose parents never lead to `stage` is
// not shown either.
bool shown(const platform::DisplayObject& object, const platform::DisplayObject& stage) {
    for (const platform::DisplayObject* o = &object; o != nullptr; o = o->parent()) {
        if (!o->visible() || o->alpha() < 0.05) {
            return false;
        }
        if (o == &stage) {
            return true;
        }
    }
    return false;
}

// The first shown picture with a head under `container`, `hat` aside.
platform::Image* headUnder(platform::DisplayObject& object, const platform::Image& hat,
                           const PetArt& art, const TextureNameOf& nameOf) {
    // The object itself is tried before its children, and children in their drawing order, so the
    // earliest match wins. Only visible() is tested on this path, not alpha.
    if (auto* image = dynamic_cast<platform::Image*>(&object);
        image && image != &hat && image->visible() && art.heads.count(nameOf(*image))) {
        return image;
    }
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            auto& child = *container->getChildAt(i);
            if (!child.visible()) {
                continue;
            }
            if (auto* found = headUnder(child, hat, art, nameOf)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Depth-first walk that appends to `out`. A hidden object ends its whole branch. A hat with no
// head near it is left out without a finding, so callers that expect a hat should check the size
// of the result.
void collect(platform::DisplayObject& object, platform::DisplayObject& stage, const PetArt& art,
             const TextureNameOf& nameOf, std::vector<WornHat>& out) {
    if (!object.visible()) {
        return;
    }
    if (auto* image = dynamic_cast<platform::Image*>(&object)) {
        const std::string name = nameOf(*image);
        const auto ink = art.hats.find(name);
        if (ink != art.hats.end() && shown(*image, stage)) {
            // The hat sits in a container of its own beside the pet's picture.
            platform::DisplayObject* around = image->parent();
            platform::Image* head = nullptr;
            // `around` starts at the hat's holder and steps up before searching, so the holder's
            // parent is searched first and that one's parent second. Stopping there keeps a hat
            // from being matched with a pet elsewhere on the screen.
            for (int up = 0; up < 2 && around != nullptr && head == nullptr; ++up) {
                around = around->parent();
                if (around != nullptr) {
                    head = headUnder(*around, *image, art, nameOf);
                }
            }
            if (head != nullptr) {
                const PetArt::Head& h = art.heads.at(nameOf(*head));
                const platform::Matrix hatToStage = image->getTransformationMatrix(&stage);
                const platform::Matrix headToStage = head->getTransformationMatrix(&stage);
                const platform::Rectangle& box = ink->second;
                // Takes the middle of the ink to the stage and back through the head picture's
                // inverse, which cancels the pet's own position, scale and turn. With ink (20, 30,
                // 20 x 20) in a holder at (20, -35) beside an unmoved pet, the middle (30, 40)
                // becomes (50, 5) in the pet picture.
                const platform::Point middle = headToStage.inverted().transformPoint(
                    hatToStage.transformPoint(box.x + box.width / 2, box.y + box.height / 2));
                out.push_back(
                    {name, nameOf(*head), platform::transformRectangle(hatToStage, box),
                     platform::transformRectangle(
                         headToStage, {h.x - h.radius, h.y - h.radius, 2 * h.radius, 2 * h.radius}),
                     h, middle});
            }
        }
    }
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            collect(*container->getChildAt(i), stage, art, nameOf, out);
        }
    }
}

std::string describe(const platform::Rectangle& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f x %.1f)", r.x, r.y, r.width, r.height);
    return text;
}

} // namespace

// Parsing runs with exceptions off, so bad input gives a discarded value and an empty result.
// Entries inside a valid file must be complete: at() throws if a head has fewer than three numbers
// or a hat fewer than four.
PetArt PetArt::load(const std::filesystem::path& file) {
    PetArt art;
    std::ifstream in(file);
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return art;
    }
    // Kept as named copies because items() only refers to the object it iterates, which must
    // outlive the loop. A missing key gives an empty object and no entries.
    const nlohmann::json heads = json.value("heads", nlohmann::json::object());
    const nlohmann::json hats = json.value("hats", nlohmann::json::object());
    for (const auto& [name, v] : heads.items()) {
        // The fourth number, the direction of the head's top, is optional and means straight up
        // when absent.
        art.heads[name] = {v.at(0).get<double>(), v.at(1).get<double>(), v.at(2).get<double>(),
                           v.size() > 3 ? v.at(3).get<double>() : 0.0};
    }
    for (const auto& [name, v] : hats.items()) {
        art.hats[name] = {v.at(0).get<double>(), v.at(1).get<double>(), v.at(2).get<double>(),
                          v.at(3).get<double>()};
    }
    return art;
}

std::vector<WornHat> findWornHats(platform::DisplayObject& stage, const PetArt& art,
                                  const TextureNameOf& nameOf) {
    std::vector<WornHat> hats;
    collect(stage, stage, art, nameOf, hats);
    return hats;
}

std::vector<Finding> checkHats(const std::vector<WornHat>& hats) {
    std::vector<Finding> findings;
    for (const WornHat& worn : hats) {
        const platform::Rectangle cut = worn.hatBox.intersection(worn.headBox);
        const bool touching = cut.width > SLACK && cut.height > SLACK;
        // The hat's middle against the head's middle, along the way the head's top points
        // and across it, in the pet picture's units.
        const PetArt::Head& head = worn.headCircle;
        const double dx = worn.hatMiddle.x - head.x;
        const double dy = worn.hatMiddle.y - head.y;
        // With y growing downwards, the head's top points along (sin up, -cos up). `along` is the
        // offset in that direction and `across` the distance sideways from it. For up = 0, a head
        // at (50, 30) and a hat middle at (50, 5), along is 25 and across is 0.
        const double along = dx * std::sin(head.up) - dy * std::cos(head.up);
        const double across = std::abs(dx * std::cos(head.up) + dy * std::sin(head.up));
        // With a radius of 20 the hat's middle must lie more than 10 towards the top and less than
        // 20 to the side. Touching boxes alone would accept a hat beside the head or over the
        // face.
        const bool onTop = along > 0.5 * head.radius && across < head.radius;
        if (!touching || !onTop) {
            findings.push_back(
                {"hat off its head", worn.hat + " on " + worn.head,
                 "hat " + describe(worn.hatBox) + " head " + describe(worn.headBox)});
        }
    }
    return findings;
}

} // namespace layoutcheck
