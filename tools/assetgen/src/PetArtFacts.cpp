/*
 * Walks the entries of the name table frame by frame and writes two JSON maps, one of head circles
 * and one of hat boxes. Heads are computed from the placement rules without drawing, while hat
 * boxes are measured by running the real painter against a recording surface. Both maps are built
 * as strings first, so the file is opened after the drawing is done.
 */
#include "PetArtFacts.hpp"

#include "ArtBook.hpp"
#include "PetPlacement.hpp"

#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// The opening bracket makes the length 1, so a longer string means a value came before and a comma
// is due: {1, 2.5} gives "[1.000, 2.500]".
std::string numbers(std::initializer_list<double> values) {
    std::string out = "[";
    for (double v : values) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%.3f", out.size() > 1 ? ", " : "", v);
        out += text;
    }
    return out + "]";
}

// The box of what a picture's painter actually draws.
std::string inkBox(const TextureEntry& entry, int frame, const TextPainter& text) {
    // Null extents make the recording unbounded, so ink outside the picture's own size is measured
    // as well and x or y can be negative.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(surface);
    ArtBook::paint(DrawContext{cr, entry, frame, text});
    cairo_destroy(cr);
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(surface, &x, &y, &w, &h);
    cairo_surface_destroy(surface);
    return numbers({x, y, w, h});
}

} // namespace

void PetArtFacts::write(const NameTable& table, const TextPainter& text,
                        const std::filesystem::path& file) {
    std::string heads, hats;
    const auto add = [](std::string& to, const std::string& name, const std::string& value) {
        to += (to.empty() ? "\n  \"" : ",\n  \"") + name + "\": " + value;
    };
    for (const TextureEntry& entry : table.entries()) {
        // A single texture has a frame count of 0 but still needs one pass.
        const int frames = entry.isFrameSet() ? entry.frames : 1;
        for (int frame = 0; frame < frames; ++frame) {
            const std::string name = entry.isFrameSet() ? entry.frameName(frame) : entry.name;
            if (const auto head = PetPlacement::headOf(entry, frame)) {
                add(heads, name, numbers({head->x, head->y, head->radius, head->up}));
            }
            if (entry.style == "hat" || entry.style == "awardhat") {
                add(hats, name, inkBox(entry, frame, text));
            }
        }
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "{\n \"heads\": {" << heads << "\n },\n \"hats\": {" << hats << "\n }\n}\n";
    // A file that could not be opened is noticed here too, as writing to it sets the stream's fail
    // state.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace assetgen
