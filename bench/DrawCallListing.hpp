/*
 * Prints one numbered line per paint command, with names in place of texture pointers. PageNames
 * reads the global asset store and maps each base texture to a page name and to the pictures lying
 * on it. printDrawCalls walks the commands, looks up the bound page and finds the picture of each
 * textured quad by comparing texture coordinates with those regions. Without a store, bound pages
 * show as "(unnamed)" and textured quads as "?".
 */
#pragma once

// Lists the draw calls of a painter's pass for the benchmarks: the page each binds, the
// pictures it draws and the box it is held to, to see where a frame switches pages.

#include "constants/FontNames.hpp"
#include "global/GlobalServices.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/render/Painter.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The store's pictures by page, to name what a draw call binds and draws.
class PageNames {
public:
    // The order of the three loops decides the names. Atlases are assigned first, and emplace
    // keeps an entry that is already there, so a texture lying on an atlas page is added to the
    // pictures without renaming the page.
    PageNames() {
        const auto& store = game::GlobalServices::assets;
        if (!store) {
            return;
        }
        for (const std::string& atlasName : store->getTextureAtlasNames()) {
            auto atlas = store->getTextureAtlas(atlasName);
            pages_[atlas->texture()->base()] = atlasName;
        }
        for (const std::string& name : store->getTextureNames()) {
            auto texture = store->getTexture(name);
            pages_.emplace(texture->base(), name);
            pictures_[texture->base()].push_back({name, texture->uvRect()});
        }
        for (const char* face : {game::FontNames::DARORIZU, game::FontNames::DARORIZU_EFFECTS}) {
            if (auto font = platform::FontRegistry::getFont(face)) {
                // A font on an atlas page keeps the atlas's name; its glyphs name the region.
                pages_.emplace(font->texture()->base(), std::string("font ") + face);
            }
        }
    }
    std::string page(platform::TextureBase* base) const {
        if (base == nullptr) {
            return "(none)";
        }
        const auto found = pages_.find(base);
        return found == pages_.end() ? "(unnamed)" : found->second;
    }
    // The smallest picture of the page whose region holds the quad's texture coordinates.
    std::string picture(platform::TextureBase* base, const platform::Vertex* quad) const {
        // The empty name returned for a page without known pictures, or when no region fits, is
        // printed as "?" by printDrawCalls.
        const auto found = pictures_.find(base);
        if (found == pictures_.end()) {
            return "";
        }
        // Vertices 0 and 2 serve as opposite corners. Sorting them makes mirrored quads work: u
        // values 0.5 and 0.25 give the range 0.25 to 0.5.
        const double u0 = std::min(quad[0].u, quad[2].u), u1 = std::max(quad[0].u, quad[2].u);
        const double v0 = std::min(quad[0].v, quad[2].v), v1 = std::max(quad[0].v, quad[2].v);
        // Allows for rounding in the coordinates: a region starting at 0.25 still accepts a quad
        // starting at 0.24995.
        const double slack = 1e-4;
        // Regions can overlap: a quad inside a region of 0.25 by 0.5 also fits a picture filling
        // the page, and the area 0.125 wins over 1. Between equal areas the first stays, as the
        // comparison is strict.
        const Picture* best = nullptr;
        for (const Picture& p : found->second) {
            const platform::Rectangle& r = p.uv;
            if (u0 >= r.x - slack && u1 <= r.x + r.width + slack && v0 >= r.y - slack &&
                v1 <= r.y + r.height + slack &&
                (best == nullptr || r.width * r.height < best->uv.width * best->uv.height)) {
                best = &p;
            }
        }
        return best == nullptr ? "" : best->name;
    }

private:
    struct Picture {
        std::string name;
        platform::Rectangle uv;
    };
    // The keys are only compared and do not keep a texture alive, so the maps are right only as
    // long as the store's textures stay loaded.
    std::map<platform::TextureBase*, std::string> pages_;
    std::map<platform::TextureBase*, std::vector<Picture>> pictures_;
};

inline void printDrawCalls(const platform::Painter& painter) {
    // Built anew for each listing, so textures loaded since the last one are known.
    const PageNames names;
    const auto& vertices = painter.vertices();
    int call = 0;
    for (const platform::PaintCommand& command : painter.commands()) {
        // Commands that draw nothing still take a number, so the numbers follow the positions in
        // the command list, counted from 1.
        if (command.kind != platform::PaintCommandKind::Draw) {
            std::printf("  %2d stencil\n", ++call);
            continue;
        }
        // Counts by name, so the line lists pictures in alphabetical order and not in the order
        // they are drawn.
        std::map<std::string, int> drawn;
        // Quads are counted in fours of vertices: quad 3 starts at vertex 12.
        for (int q = command.firstQuad; q < command.firstQuad + command.quadCount; ++q) {
            // One call can mix textured and plain quads. The top byte of the first vertex's added
            // value tells them apart: 0xFF000000 is looked up as a picture, 0x00FFFFFF is plain.
            std::string name = command.hasTextured && vertices[q * 4].added >> 24 != 0
                                   ? names.picture(command.texture, &vertices[q * 4])
                                   : std::string("(plain)");
            ++drawn[name.empty() ? "?" : name];
        }
        std::string list;
        for (const auto& [name, count] : drawn) {
            list += " " + name + (count > 1 ? " x" + std::to_string(count) : "");
        }
        std::string scissor;
        if (command.scissor) {
            const platform::Rectangle& r = *command.scissor;
            char text[96];
            std::snprintf(text, sizeof text, " within %.0f,%.0f %.0fx%.0f", r.x, r.y, r.width,
                          r.height);
            scissor = text;
        }
        std::printf("  %2d %-18s %3d quads %s%s%s:%s\n", ++call,
                    names.page(command.texture).c_str(), command.quadCount,
                    command.blendMode == platform::BlendMode::Normal ? "" : "unblended ",
                    command.opaqueRun ? "opaque" : "", scissor.c_str(), list.c_str());
    }
}

} // namespace bench
