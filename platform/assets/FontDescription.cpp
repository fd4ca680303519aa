/*
 * Parses a bitmap font description, written as text lines or as XML, into one checked
 * FontDescription. parse() chooses the form, and parseText() and parseXml() both reduce their
 * input to a tag with a map of string attributes, which they feed to a FontBuilder. Its add()
 * checks one element at a time, and build(), called last, checks what needs the whole font. The
 * first failure ends the parsing with a message in error. findGlyphOutside() is a separate test
 * for when the page sizes are known.
 */
#include "platform/assets/FontDescription.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <functional>
#include <map>
#include <set>

namespace platform {
namespace {

using Attributes = std::map<std::string, std::string, std::less<>>;

// The number must fill the whole text, so "12.5", " 12" and "+12" are refused, as is a value too
// large for an int.
bool toInt(std::string_view text, int& value) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [last, code] = std::from_chars(begin, end, value);
    return code == std::errc() && last == end;
}

// Reads the named integer; a missing attribute leaves the default in place.
bool readInt(const Attributes& attributes, const char* name, int& value, std::string& error) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) {
        return true;
    }
    if (!toInt(found->second, value)) {
        error = std::string("font attribute ") + name + " is not an integer: " + found->second;
        return false;
    }
    return true;
}

// Adds the presence check that readInt() leaves out, so the message can name the tag as well as
// the attribute.
bool requireInt(const Attributes& attributes, const char* tag, const char* name, int& value,
                std::string& error) {
    if (attributes.find(name) == attributes.end()) {
        error = std::string("font ") + tag + " lacks " + name;
        return false;
    }
    return readInt(attributes, name, value, error);
}

// Tag and attributes of one line of the text form: tag key=value key="quoted value" ...
bool splitLine(std::string_view line, std::string& tag, Attributes& attributes,
               std::string& error) {
    // The position is shared with skipSpaces() and only moves forward, one key and value in each
    // pass of the main loop. The line "char id=65 x=3" gives the tag "char" and the attributes id
    // "65" and x "3".
    std::size_t position = 0;
    auto skipSpaces = [&] {
        while (position < line.size() && (line[position] == ' ' || line[position] == '\t')) {
            ++position;
        }
    };
    skipSpaces();
    const std::size_t tagStart = position;
    while (position < line.size() && line[position] != ' ' && line[position] != '\t') {
        ++position;
    }
    tag = std::string(line.substr(tagStart, position - tagStart));
    attributes.clear();
    while (true) {
        skipSpaces();
        if (position >= line.size()) {
            return true;
        }
        const std::size_t keyStart = position;
        while (position < line.size() && line[position] != '=' && line[position] != ' ') {
            ++position;
        }
        // The equals sign must follow the key directly, so "size =12" is refused just like a lone
        // word.
        if (position >= line.size() || line[position] != '=') {
            error = "font line has an attribute without a value: " + std::string(line);
            return false;
        }
        std::string key(line.substr(keyStart, position - keyStart));
        ++position;
        std::string value;
        // A quoted value may hold spaces and runs to the next quote; there is no way to escape a
        // quote inside it. An unquoted value ends at the next space or tab and may be empty.
        if (position < line.size() && line[position] == '"') {
            const std::size_t close = line.find('"', position + 1);
            if (close == std::string_view::npos) {
                error = "font line has an unclosed quote: " + std::string(line);
                return false;
            }
            value = std::string(line.substr(position + 1, close - position - 1));
            position = close + 1;
        } else {
            const std::size_t valueStart = position;
            while (position < line.size() && line[position] != ' ' && line[position] != '\t') {
                ++position;
            }
            value = std::string(line.substr(valueStart, position - valueStart));
        }
        // A key given twice on one line keeps its later value.
        attributes[key] = value;
    }
}

// Gathers one font over many add() calls. The order of the elements does not matter, because
// checks that span several of them wait for build().
class FontBuilder {
public:
    std::optional<FontDescription> build(std::string& error) {
        if (!sawInfo_ || font_.face.empty()) {
            error = "font has no face name";
            return std::nullopt;
        }
        if (!sawCommon_) {
            error = "font has no common line";
            return std::nullopt;
        }
        if (font_.pages.empty()) {
            error = "font has no page";
            return std::nullopt;
        }
        // Pages are stored by id, so a gap in the ids leaves a blank entry that fails here: ids 0
        // and 2 alone leave page 1 with neither a file nor an atlas region.
        for (std::size_t i = 0; i < font_.pages.size(); ++i) {
            const FontPageDescription& page = font_.pages[i];
            const bool inFile = !page.file.empty() && page.atlas.empty() && page.region.empty();
            const bool inAtlas = page.file.empty() && !page.atlas.empty() && !page.region.empty();
            if (!inFile && !inAtlas) {
                error = "font page " + std::to_string(i) +
                        " needs a file or an atlas region, and only one";
                return std::nullopt;
            }
        }
        // This cannot be checked in add(), since a glyph may come before the page it names. Users
        // of the glyphs can then index the pages without a test.
        for (const FontGlyphDescription& glyph : font_.glyphs) {
            if (glyph.page < 0 || static_cast<std::size_t>(glyph.page) >= font_.pages.size()) {
                error = "font glyph " + std::to_string(glyph.id) + " names a missing page";
                return std::nullopt;
            }
        }
        if (font_.glyphs.empty()) {
            error = "font has no glyphs";
            return std::nullopt;
        }
        // The font is moved out, so the builder must not be used again after a successful build.
        return std::move(font_);
    }

    // Returns false only with a message in error; an unknown tag counts as success. The tag names
    // are the same for both forms, which lets the parsers share these checks.
    bool add(const std::string& tag, const Attributes& attributes, std::string& error) {
        if (tag == "info") {
            sawInfo_ = true;
            const auto face = attributes.find("face");
            // A missing face is stored as empty text, which build() reports.
            font_.face = face == attributes.end() ? std::string() : face->second;
            return readInt(attributes, "size", font_.size, error);
        }
        if (tag == "common") {
            sawCommon_ = true;
            return requireInt(attributes, "common", "lineHeight", font_.lineHeight, error) &&
                   readInt(attributes, "base", font_.base, error);
        }
        if (tag == "page") {
            int id = -1;
            if (!requireInt(attributes, "page", "id", id, error)) {
                return false;
            }
            // The limit also bounds the resize below, so one page line can make the list at most
            // 256 entries long.
            if (id < 0 || id > 255) {
                error = "font page id out of range: " + std::to_string(id);
                return false;
            }
            // Pages may come in any order: when id 2 comes first, the list grows to three entries
            // and the first two stay blank until their own lines fill them. An id given again
            // replaces the earlier entry.
            if (font_.pages.size() <= static_cast<std::size_t>(id)) {
                font_.pages.resize(static_cast<std::size_t>(id) + 1);
            }
            const auto text = [&attributes](const char* name) {
                const auto found = attributes.find(name);
                return found == attributes.end() ? std::string() : found->second;
            };
            font_.pages[static_cast<std::size_t>(id)] = {text("file"), text("atlas"),
                                                         text("region")};
            return true;
        }
        if (tag == "char") {
            // The offsets and the page may be left out and then keep the defaults of the
            // description; the other values must be given.
            FontGlyphDescription glyph;
            if (!requireInt(attributes, "char", "id", glyph.id, error) ||
                !requireInt(attributes, "char", "x", glyph.x, error) ||
                !requireInt(attributes, "char", "y", glyph.y, error) ||
                !requireInt(attributes, "char", "width", glyph.width, error) ||
                !requireInt(attributes, "char", "height", glyph.height, error) ||
                !readInt(attributes, "xoffset", glyph.xOffset, error) ||
                !readInt(attributes, "yoffset", glyph.yOffset, error) ||
                !requireInt(attributes, "char", "xadvance", glyph.xAdvance, error) ||
                !readInt(attributes, "page", glyph.page, error)) {
                return false;
            }
            // Only position and size are held to zero or more; offsets and the advance may be
            // negative.
            if (glyph.x < 0 || glyph.y < 0 || glyph.width < 0 || glyph.height < 0) {
                error = "font glyph " + std::to_string(glyph.id) + " has a negative size";
                return false;
            }
            // The set exists for this test alone: insert() reports false when the id is already
            // there.
            if (!glyphIds_.insert(glyph.id).second) {
                error = "font glyph " + std::to_string(glyph.id) + " defined twice";
                return false;
            }
            font_.glyphs.push_back(glyph);
            return true;
        }
        if (tag == "kerning") {
            // The two ids are not compared with the glyphs, so a pair that names an absent glyph
            // is kept.
            FontKerningDescription kerning;
            if (!requireInt(attributes, "kerning", "first", kerning.first, error) ||
                !requireInt(attributes, "kerning", "second", kerning.second, error) ||
                !requireInt(attributes, "kerning", "amount", kerning.amount, error)) {
                return false;
            }
            font_.kernings.push_back(kerning);
            return true;
        }
        // chars/kernings counts and unknown tags carry nothing we need.
        return true;
    }

private:
    FontDescription font_;
    std::set<int> glyphIds_;
    bool sawInfo_ = false;
    bool sawCommon_ = false;
};

std::optional<FontDescription> parseText(std::string_view text, std::string& error) {
    FontBuilder builder;
    std::string tag;
    Attributes attributes;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            // A last line without a newline runs to the end of the text; start then moves past the
            // size and the loop stops.
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // Lines ending in "\r\n" would otherwise carry the "\r" into their last value, and a
        // number there would be refused.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        start = end + 1;
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        // splitLine() clears the attributes before filling them, so reusing the map carries
        // nothing over from the line before.
        if (!splitLine(line, tag, attributes, error) || !builder.add(tag, attributes, error)) {
            return std::nullopt;
        }
    }
    return builder.build(error);
}

// Gives an XML element the same shape as a split text line, with the values still as text, so
// number checks stay in the builder.
Attributes attributesOf(const pugi::xml_node& node) {
    Attributes attributes;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        attributes[attribute.name()] = attribute.value();
    }
    return attributes;
}

std::optional<FontDescription> parseXml(std::string_view text, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        error = std::string("font XML is malformed: ") + result.description();
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("font");
    if (!root) {
        error = "font XML has no font element";
        return std::nullopt;
    }
    FontBuilder builder;
    // Feeds the direct children of parent with the given tag to the builder and stops at the first
    // one refused.
    const auto addAll = [&](const pugi::xml_node& parent, const char* tag) {
        for (const pugi::xml_node node : parent.children(tag)) {
            if (!builder.add(tag, attributesOf(node), error)) {
                return false;
            }
        }
        return true;
    };
    // A missing pages, chars or kernings element is a null node without children, so addAll()
    // succeeds on it. build() then reports missing pages or glyphs, while a font without kernings
    // is accepted.
    if (!addAll(root, "info") || !addAll(root, "common") || !addAll(root.child("pages"), "page") ||
        !addAll(root.child("chars"), "char") || !addAll(root.child("kernings"), "kerning")) {
        return std::nullopt;
    }
    return builder.build(error);
}

} // namespace

std::optional<FontDescription> FontDescription::parse(std::string_view text, std::string& error) {
    const std::size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first == std::string_view::npos) {
        error = "font file is empty";
        return std::nullopt;
    }
    // An opening angle bracket as the first meaningful character means XML; anything else is read
    // as text lines.
    return text[first] == '<' ? parseXml(text, error) : parseText(text, error);
}

// pageSizes follows the order of the pages and holds width, then height. The result is the id of
// the first glyph that does not fit, or empty text when they all do. A glyph may touch the edge: x
// 240 with width 16 fits a page 256 wide.
std::string
FontDescription::findGlyphOutside(const std::vector<std::pair<int, int>>& pageSizes) const {
    for (const FontGlyphDescription& glyph : glyphs) {
        // A negative page would become a huge index here and so fail the range test below, as does
        // a page without a given size.
        const std::size_t page = static_cast<std::size_t>(glyph.page);
        if (page >= pageSizes.size() ||
            static_cast<long>(glyph.x) + glyph.width > pageSizes[page].first ||
            static_cast<long>(glyph.y) + glyph.height > pageSizes[page].second) {
            return std::to_string(glyph.id);
        }
    }
    return {};
}

} // namespace platform
