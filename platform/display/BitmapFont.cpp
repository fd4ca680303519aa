/*
 * Builds a glyph table from a BMFont description and lays out UTF-8 text with it. Loading first
 * gathers raw records from either form of the format, then converts them to points in one shared
 * step. Layout breaks lines in the font's own units and only afterwards scales and aligns them to
 * the box. Placed glyphs point into the font's table, so the font must outlive the layouts it
 * returns.
 */
#include "platform/display/BitmapFont.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <utility>

namespace platform {

namespace {

// Decodes UTF-8 to code points; a broken sequence gives U+FFFD and moves on one byte.
std::vector<int> decodeUtf8(std::string_view text) {
    std::vector<int> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        int length = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x1F, leaving 3; the loop
        // then appends 0x29 to give 0xE9.
        int code = length == 1 ? c : c & (0xFF >> (length + 1));
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            code = (code << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// key=value pairs of one line of the text form; values may be quoted.
std::map<std::string, std::string> parseLine(const std::string& line) {
    std::map<std::string, std::string> values;
    // Starts after the tag, so "char id=65 x=3" gives id and x only, and a line without a space
    // gives an empty map.
    std::size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        const std::size_t eq = line.find('=', i);
        if (eq == std::string::npos) {
            break;
        }
        std::string key = line.substr(i, eq - i);
        std::size_t v = eq + 1;
        std::string value;
        if (v < line.size() && line[v] == '"') {
            const std::size_t close = line.find('"', v + 1);
            // A missing closing quote makes the value run to the end of the line.
            value =
                line.substr(v + 1, close == std::string::npos ? std::string::npos : close - v - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            const std::size_t end = line.find(' ', v);
            value = line.substr(v, end == std::string::npos ? std::string::npos : end - v);
            // At the last pair this is npos, which ends the outer loop.
            i = end;
        }
        values[key] = value;
    }
    return values;
}

// A missing key or text that is not a number reads as 0, so one bad field does not fail the whole
// font.
double number(const std::map<std::string, std::string>& values, const char* key) {
    auto it = values.find(key);
    if (it == values.end()) {
        return 0.0;
    }
    try {
        return std::stod(it->second);
    } catch (...) {
        return 0.0;
    }
}

// Measures in texture pixels as the description gives them, before division by the texture scale.
struct RawChar {
    int id;
    double x, y, width, height, xOffset, yOffset, xAdvance;
};
struct RawKerning {
    int first, second;
    double amount;
};

} // namespace

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, std::string name, double size,
                       double lineHeight, double baseline)
    : texture_(std::move(texture)), name_(std::move(name)), size_(size), lineHeight_(lineHeight),
      baseline_(baseline) {}

std::shared_ptr<BitmapFont> BitmapFont::fromDescription(std::shared_ptr<Texture> texture,
                                                        std::string_view description) {
    std::string face;
    double size = 0.0, lineHeight = 0.0, base = 0.0;
    std::vector<RawChar> chars;
    std::vector<RawKerning> kernings;
    // Skips white space and the bytes of a UTF-8 byte order mark, so that the first real character
    // decides between XML and text.
    const auto start = description.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (start != std::string_view::npos && description[start] == '<') {
        pugi::xml_document doc;
        if (!doc.load_buffer(description.data(), description.size())) {
            return nullptr;
        }
        pugi::xml_node font = doc.child("font");
        face = font.child("info").attribute("face").as_string();
        size = font.child("info").attribute("size").as_double();
        lineHeight = font.child("common").attribute("lineHeight").as_double();
        base = font.child("common").attribute("base").as_double();
        for (pugi::xml_node c : font.child("chars").children("char")) {
            chars.push_back({c.attribute("id").as_int(), c.attribute("x").as_double(),
                             c.attribute("y").as_double(), c.attribute("width").as_double(),
                             c.attribute("height").as_double(), c.attribute("xoffset").as_double(),
                             c.attribute("yoffset").as_double(),
                             c.attribute("xadvance").as_double()});
        }
        for (pugi::xml_node k : font.child("kernings").children("kerning")) {
            kernings.push_back({k.attribute("first").as_int(), k.attribute("second").as_int(),
                                k.attribute("amount").as_double()});
        }
    } else {
        std::istringstream in{std::string(description)};
        std::string line;
        while (std::getline(in, line)) {
            // getline leaves the '\r' of a CRLF line end, which would otherwise stick to the last
            // value.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            const std::string tag = line.substr(0, line.find(' '));
            const auto values = parseLine(line);
            if (tag == "info") {
                auto it = values.find("face");
                face = it == values.end() ? "" : it->second;
                size = number(values, "size");
            } else if (tag == "common") {
                lineHeight = number(values, "lineHeight");
                base = number(values, "base");
            } else if (tag == "char") {
                chars.push_back({static_cast<int>(number(values, "id")), number(values, "x"),
                                 number(values, "y"), number(values, "width"),
                                 number(values, "height"), number(values, "xoffset"),
                                 number(values, "yoffset"), number(values, "xadvance")});
            } else if (tag == "kerning") {
                kernings.push_back({static_cast<int>(number(values, "first")),
                                    static_cast<int>(number(values, "second")),
                                    number(values, "amount")});
            }
        }
    }
    if (chars.empty()) {
        return nullptr;
    }
    // Pixels divided by this are points: at a texture scale of 2, an advance of 40 becomes 20.
    const double scale = texture ? texture->scale() : 1.0;
    // The size may be given as negative; layout() would then fail its size_ > 0 test and ignore
    // the requested font size.
    size = std::abs(size);
    auto font =
        std::make_shared<BitmapFont>(texture, face, size / scale, lineHeight / scale, base / scale);
    for (const RawChar& raw : chars) {
        BitmapChar glyph;
        glyph.id = raw.id;
        glyph.xOffset = raw.xOffset / scale;
        glyph.yOffset = raw.yOffset / scale;
        glyph.xAdvance = raw.xAdvance / scale;
        // A glyph without area keeps a null texture but still moves the pen by its advance.
        if (raw.width > 0 && raw.height > 0 && texture) {
            glyph.texture = Texture::fromTexture(
                texture, {raw.x / scale, raw.y / scale, raw.width / scale, raw.height / scale});
        }
        font->addChar(std::move(glyph));
    }
    // Runs after all glyphs are added, because each pair is stored on its second glyph under the
    // id of the first. Pairs whose second glyph is absent are dropped.
    for (const RawKerning& k : kernings) {
        auto it = font->chars_.find(k.second);
        if (it != font->chars_.end()) {
            it->second.kerning[k.first] = k.amount / scale;
        }
    }
    return font;
}

void BitmapFont::addChar(BitmapChar glyph) {
    const int id = glyph.id;
    chars_[id] = std::move(glyph);
}

// The pointer survives later addChar calls, since unordered_map does not move its elements when it
// grows.
const BitmapChar* BitmapFont::getChar(int id) const {
    auto it = chars_.find(id);
    return it == chars_.end() ? nullptr : &it->second;
}

TextLayout BitmapFont::layout(std::string_view text, double fontSize, double boxWidth,
                              double boxHeight, HAlign hAlign, VAlign vAlign, bool wrap) const {
    TextLayout result;
    const double scale = (fontSize > 0.0 && size_ > 0.0) ? fontSize / size_ : 1.0;
    // Brings the box width into font units, in which the pen moves: a size 20 font laid out at 10
    // has scale 0.5, so a box of 100 allows 200.
    const double limit = scale > 0.0 ? boxWidth / scale : boxWidth;
    const std::vector<int> codes = decodeUtf8(text);

    struct Line {
        std::vector<PlacedGlyph> glyphs;
        double width = 0.0;
    };
    // Starts with one line, so empty text still has the height of a line.
    std::vector<Line> lines(1);
    double x = 0.0;
    int previous = -1;
    int lastSpaceGlyph = -1; // index into the current line's glyphs of the glyph after a space
    double widthAtSpace = 0.0;

    auto newLine = [&]() {
        lines.emplace_back();
        x = 0.0;
        previous = -1;
        lastSpaceGlyph = -1;
    };

    for (int code : codes) {
        if (code == '\n') {
            newLine();
            continue;
        }
        if (code == '\r') {
            continue;
        }
        const BitmapChar* glyph = getChar(code);
        if (glyph == nullptr) {
            // A missing glyph is replaced by U+FFFD, then by '?'; if the font has neither, the
            // character is dropped.
            glyph = getChar(0xFFFD) != nullptr ? getChar(0xFFFD) : getChar('?');
        }
        if (glyph == nullptr) {
            continue;
        }
        if (code == ' ') {
            // The space itself is pushed further down, so the next word starts one past it. The
            // width is taken before the space, so a break here leaves the space out of the line's
            // width.
            lastSpaceGlyph = static_cast<int>(lines.back().glyphs.size()) + 1;
            widthAtSpace = x;
        }
        double kern = 0.0;
        if (previous >= 0) {
            auto k = glyph->kerning.find(previous);
            kern = k == glyph->kerning.end() ? 0.0 : k->second;
        }
        x += kern;
        // A space may run past the limit without causing a break, and the first glyph of a line
        // stays even if it is wider than the box.
        if (wrap && code != ' ' && x + glyph->xAdvance > limit && !lines.back().glyphs.empty()) {
            Line& line = lines.back();
            if (lastSpaceGlyph > 0 && lastSpaceGlyph <= static_cast<int>(line.glyphs.size())) {
                // Move the word after the last space to a new line.
                std::vector<PlacedGlyph> word(line.glyphs.begin() + lastSpaceGlyph,
                                              line.glyphs.end());
                // Drops the space as well as the moved word.
                line.glyphs.resize(static_cast<std::size_t>(lastSpaceGlyph - 1));
                line.width = widthAtSpace;
                // The pen position where the moved word began. If it began at 50 and the pen is at
                // 70, the word moves left by 50 and the pen goes on at 20. With no word glyphs
                // yet, the pen returns to 0.
                const double shift =
                    word.empty() ? x : word.front().x - word.front().glyph->xOffset;
                // Saved before newLine(), which resets x and may reallocate lines, leaving `line`
                // dangling.
                const double wordEnd = x;
                newLine();
                for (PlacedGlyph g : word) {
                    g.x -= shift;
                    lines.back().glyphs.push_back(g);
                }
                // The pen carries on after the moved word, on its new line.
                x = wordEnd - shift;
            } else {
                // With no space to break at, the word is split before the current glyph.
                newLine();
            }
        }
        lines.back().glyphs.push_back({glyph, x + glyph->xOffset, glyph->yOffset, scale});
        x += glyph->xAdvance;
        lines.back().width = x;
        previous = code;
    }

    const double lineHeight = lineHeight_ * scale;
    const double textHeight = lineHeight * static_cast<double>(lines.size());
    // Text taller than the box gets a negative top unless aligned to the top: 30 high in a box of
    // 20 starts at -5 centred and -10 at the bottom.
    double top = 0.0;
    if (vAlign == VAlign::Center) {
        top = (boxHeight - textHeight) / 2.0;
    } else if (vAlign == VAlign::Bottom) {
        top = boxHeight - textHeight;
    }
    double minX = 0.0, maxWidth = 0.0;
    bool first = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double width = lines[i].width * scale;
        double left = 0.0;
        if (hAlign == HAlign::Center) {
            left = (boxWidth - width) / 2.0;
        } else if (hAlign == HAlign::Right) {
            left = boxWidth - width;
        }
        // The first line sets minX outright; starting the minimum from 0 would hide a left edge
        // that is positive on all lines.
        if (first || left < minX) {
            minX = first ? left : std::min(minX, left);
        }
        maxWidth = std::max(maxWidth, width);
        first = false;
        const double lineTop = top + lineHeight * static_cast<double>(i);
        for (const PlacedGlyph& g : lines[i].glyphs) {
            // Only here do positions leave font units: the scaled pen position is added to the
            // line's corner in the box.
            result.glyphs.push_back({g.glyph, left + g.x * scale, lineTop + g.y * scale, scale});
        }
    }
    result.textBounds = {minX, top, maxWidth, textHeight};
    return result;
}

} // namespace platform
