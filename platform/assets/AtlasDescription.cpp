/*
 * Turns the XML of a texture atlas into a checked list of regions and, once the page size is
 * known, tests that they fit. parse() passes the SubTexture elements one by one to
 * parseSubTexture() and gives up at the first problem, leaving a message in error. The caller
 * should pass error in empty, because the helpers take text in it as a sign that a message has
 * already been written.
 */
#include "platform/assets/AtlasDescription.hpp"

#include <pugixml.hpp>

#include <cstdlib>
#include <set>

namespace platform {
namespace {

// False means missing or malformed, and only the malformed case writes error; callers use that to
// add their own message for a missing attribute. Halves round away from zero: 10.5 becomes 11 and
// -2.5 becomes -3.
bool readInt(const pugi::xml_node& node, const char* name, int& value, std::string& error) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return false;
    }
    const char* text = attribute.value();
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    // The number must fill the whole text, so "12px" is refused, and so is an empty value, which
    // leaves end at text.
    if (end == text || *end != '\0' || number < -1e7 || number > 1e7) {
        error = std::string("attribute ") + name + " is not a number: " + text;
        return false;
    }
    // Some tools write fractional pixels; the page grid is whole pixels.
    value = static_cast<int>(number < 0 ? number - 0.5 : number + 0.5);
    return true;
}

std::optional<SubTextureDescription> parseSubTexture(const pugi::xml_node& node,
                                                     std::string& error) {
    SubTextureDescription sub;
    sub.name = node.attribute("name").value();
    if (sub.name.empty()) {
        error = "SubTexture without a name";
        return std::nullopt;
    }
    const char* required[] = {"x", "y", "width", "height"};
    // Runs parallel to required: one index picks both the attribute name and the field it fills.
    int* targets[] = {&sub.x, &sub.y, &sub.width, &sub.height};
    for (int i = 0; i < 4; ++i) {
        if (!readInt(node, required[i], *targets[i], error)) {
            if (error.empty()) {
                error = std::string("SubTexture ") + sub.name + " lacks " + required[i];
            }
            return std::nullopt;
        }
    }
    // A zero width or height passes here; only negative values are refused.
    if (sub.x < 0 || sub.y < 0 || sub.width < 0 || sub.height < 0) {
        error = "SubTexture " + sub.name + " has a negative position or size";
        return std::nullopt;
    }
    // Either size attribute marks the region as trimmed, and then both must be there. The offsets
    // stay optional and default to zero.
    if (node.attribute("frameWidth") || node.attribute("frameHeight")) {
        sub.trimmed = true;
        sub.frameX = 0;
        sub.frameY = 0;
        if (!readInt(node, "frameWidth", sub.frameWidth, error) ||
            !readInt(node, "frameHeight", sub.frameHeight, error)) {
            if (error.empty()) {
                error = "SubTexture " + sub.name + " has only one of frameWidth and frameHeight";
            }
            return std::nullopt;
        }
        // The presence test keeps a missing offset from counting as a failure, so readInt() can
        // fail here only on bad text.
        if ((node.attribute("frameX") && !readInt(node, "frameX", sub.frameX, error)) ||
            (node.attribute("frameY") && !readInt(node, "frameY", sub.frameY, error))) {
            return std::nullopt;
        }
        if (sub.frameWidth <= 0 || sub.frameHeight <= 0) {
            error = "SubTexture " + sub.name + " has an empty frame";
            return std::nullopt;
        }
    }
    const std::string rotated = node.attribute("rotated").value();
    if (rotated == "true" || rotated == "1") {
        // Turned regions would need turned texture coordinates, which the display lacks.
        error = "SubTexture " + sub.name + " is rotated; rotated regions are not supported";
        return std::nullopt;
    }
    const std::string opaque = node.attribute("opaque").value();
    sub.opaque = opaque == "true" || opaque == "1";
    // opaqueWidth alone decides whether a part was given; once it is there, the other three are
    // required.
    if (node.attribute("opaqueWidth")) {
        const char* part[] = {"opaqueX", "opaqueY", "opaqueWidth", "opaqueHeight"};
        int* values[] = {&sub.opaqueX, &sub.opaqueY, &sub.opaqueWidth, &sub.opaqueHeight};
        for (int i = 0; i < 4; ++i) {
            if (!readInt(node, part[i], *values[i], error)) {
                if (error.empty()) {
                    error = std::string("SubTexture ") + sub.name + " lacks " + part[i];
                }
                return std::nullopt;
            }
        }
        // The part is measured from the region's own corner, so it is compared with the region's
        // size and not the page's. In a region 100 wide, opaqueX 20 with opaqueWidth 80 fits,
        // while 81 does not.
        if (sub.opaqueX < 0 || sub.opaqueY < 0 || sub.opaqueWidth <= 0 || sub.opaqueHeight <= 0 ||
            static_cast<long>(sub.opaqueX) + sub.opaqueWidth > sub.width ||
            static_cast<long>(sub.opaqueY) + sub.opaqueHeight > sub.height) {
            error = "SubTexture " + sub.name + " has an opaque part outside it";
            return std::nullopt;
        }
    }
    return sub;
}

} // namespace

std::optional<AtlasDescription> AtlasDescription::parse(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        error = std::string("atlas XML is malformed: ") + result.description();
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root) {
        error = "atlas XML has no TextureAtlas element";
        return std::nullopt;
    }
    AtlasDescription atlas;
    atlas.imagePath = root.attribute("imagePath").value();
    if (atlas.imagePath.empty()) {
        error = "TextureAtlas has no imagePath";
        return std::nullopt;
    }
    std::set<std::string> names;
    for (const pugi::xml_node node : root.children("SubTexture")) {
        std::optional<SubTextureDescription> sub = parseSubTexture(node, error);
        if (!sub) {
            return std::nullopt;
        }
        if (!names.insert(sub->name).second) {
            error = "SubTexture name used twice: " + sub->name;
            return std::nullopt;
        }
        atlas.subTextures.push_back(std::move(*sub));
    }
    return atlas;
}

// Gives the name of the first region that crosses the right or bottom edge. Touching the edge is
// allowed: x 1000 with width 24 fits a page 1024 wide. The left and top need no test for parsed
// regions, as parse() refuses negative positions.
std::string AtlasDescription::findRegionOutside(int pageWidth, int pageHeight) const {
    for (const SubTextureDescription& sub : subTextures) {
        if (static_cast<long>(sub.x) + sub.width > pageWidth ||
            static_cast<long>(sub.y) + sub.height > pageHeight) {
            return sub.name;
        }
    }
    return {};
}

} // namespace platform
