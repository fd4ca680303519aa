/*
 * Walks a display tree depth first and records, in stage coordinates, the buttons a touch can
 * reach, the texts and the pictures. Opacity, touchability and the mask clip go down the recursion
 * by value, so one branch cannot affect its siblings. The ancestor chain, the order counter and
 * the result are shared by the whole walk, which is why a walker serves a single scan. The walk
 * starts at the stage with full opacity and no clip, and the result is moved out at the end.
 */
#include "src/layout/ScreenScan.hpp"

#include "display/TouchButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"

#include <cstdio>
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

namespace layoutcheck {
namespace {

std::string className(const platform::DisplayObject& object) {
    int status = 0;
    // The demangled name is allocated with malloc, so it must go back through free, after it has
    // been copied into the string. On failure the pointer is null, the raw type name is used, and
    // freeing null does nothing.
    char* demangled = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(object).name();
    std::free(demangled);
    for (const char* prefix : {"game::", "platform::"}) {
        if (name.rfind(prefix, 0) == 0) {
            name = name.substr(std::string(prefix).size());
        }
    }
    return name;
}

// The classes worth naming from the root down to `object`: skip the plain containers.
std::string trail(const std::vector<const platform::DisplayObject*>& chain) {
    std::string out;
    for (const platform::DisplayObject* object : chain) {
        const std::string name = className(*object);
        if (name == "DisplayObjectContainer" || name == "Stage") {
            continue;
        }
        // The chain ends with the object itself, so an Image inside a TouchButton gives
        // "TouchButton/Image". A chain of plain containers gives an empty string.
        out += (out.empty() ? "" : "/") + name;
    }
    return out;
}

class Walker {
public:
    Walker(platform::DisplayObject& stage, const platform::Rectangle& visible,
           const WordArtLookup& wordArt, const PictureNameLookup& pictureName)
        : stage_(stage), visible_(visible), wordArt_(wordArt), pictureName_(pictureName) {}

    // The clip is in stage coordinates. No value means no mask so far, which differs from an empty
    // rectangle, where everything is cut away.
    void walk(platform::DisplayObject& object, double alpha, bool touchable,
              std::optional<platform::Rectangle> clip) {
        if (!object.hasVisibleArea()) {
            return;
        }
        alpha *= object.alpha();
        // Opacity multiplies down the tree: 0.2 inside 0.2 gives 0.04, so the object and its whole
        // subtree are left out. Both early returns come before the push onto the chain, which
        // keeps pushes and pops paired.
        if (alpha < 0.05) {
            return;
        }
        touchable = touchable && object.touchable();
        chain_.push_back(&object);
        const platform::Matrix toStage = object.getTransformationMatrix(&stage_);
        // The mask is placed in the object's own space, so its matrix applies first and the stage
        // matrix second. Nested masks narrow each other by intersection, and a mask of another
        // shape counts as its bounding rectangle.
        if (const auto& mask = object.mask()) {
            const platform::Rectangle area = platform::transformRectangle(
                mask->transformationMatrix().concatenated(toStage), mask->getBounds(mask.get()));
            clip = clip ? clip->intersection(area) : area;
        }
        if (auto* button = dynamic_cast<game::TouchButton*>(&object); button && touchable) {
            platform::Rectangle area = platform::transformRectangle(toStage, button->getHitArea());
            // A mask cuts the area too: touches outside it never reach the button.
            if (clip) {
                area = area.intersection(*clip);
            }
            if (!area.isEmpty() && reachable(*button, area)) {
                scan_.buttons.push_back({trail(chain_), area});
            }
        }
        auto* image = dynamic_cast<platform::Image*>(&object);
        const std::string words = image && wordArt_ ? wordArt_(*image) : std::string();
        // The three branches exclude each other, so an object becomes one text, one picture or
        // neither. An image with known words counts as text and is not listed as a picture too.
        if (auto* field = dynamic_cast<platform::TextField*>(&object)) {
            addText(*field, toStage, clip, alpha);
        } else if (!words.empty()) {
            platform::Rectangle bounds = object.getBounds(&stage_);
            if (clip) {
                bounds = bounds.intersection(*clip);
            }
            if (!bounds.isEmpty()) {
                ScannedText text;
                text.object = &object;
                text.name = "label art \"" + words + "\" in " + trail(chain_);
                text.glyphs.push_back(bounds);
                // Texts and pictures draw from one counter, so their numbers can be compared
                // across both lists. Anything clipped away takes no number.
                text.order = order_++;
                scan_.texts.push_back(std::move(text));
            }
        } else if (dynamic_cast<platform::Quad*>(&object)) {
            platform::Rectangle bounds = drawnBounds(object, image);
            if (clip) {
                bounds = bounds.intersection(*clip);
            }
            if (!bounds.isEmpty()) {
                std::string name = trail(chain_);
                const std::string texture = image && pictureName_ ? pictureName_(*image) : "";
                if (!texture.empty()) {
                    name += " \"" + texture + "\"";
                }
                // The image pointer is null for a Quad that is not an Image.
                scan_.images.push_back({name, bounds, order_++, image});
            }
        }
        // Children come after their parent and in index order, so later numbers belong to objects
        // visited later.
        if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
            for (int i = 0; i < container->numChildren(); ++i) {
                walk(*container->getChildAt(i), alpha, touchable, clip);
            }
        }
        chain_.pop_back();
    }

    ScreenScan scan_;

private:
    // What a picture covers: of a trimmed texture only its stored pixels are drawn.
    platform::Rectangle drawnBounds(platform::DisplayObject& object, platform::Image* image) {
        const auto texture = image ? image->texture() : nullptr;
        // Without a usable frame the plain bounds serve, which also avoids dividing by zero below.
        // Nine-slice and tiled images do not stretch evenly, so one scale per axis would not fit
        // them.
        if (!texture || !texture->frame() || texture->frame()->width <= 0 ||
            texture->frame()->height <= 0 || image->scale9Grid() || image->tileWidth() > 0) {
            return object.getBounds(&stage_);
        }
        const platform::Rectangle& frame = *texture->frame();
        const double sx = image->localWidth() / frame.width;
        const double sy = image->localHeight() / frame.height;
        // The frame offset is negated to find where the stored pixels start. With frame x -10,
        // frame width 100, region width 80 and local width 200, the scale is 2, so the pixels
        // start at 20 and are 160 wide.
        const platform::Rectangle drawn{-frame.x * sx, -frame.y * sy, texture->region().width * sx,
                                        texture->region().height * sy};
        return platform::transformRectangle(object.getTransformationMatrix(&stage_), drawn);
    }

    // Whether the stage's hit test answers this button somewhere in its area.
    bool reachable(game::TouchButton& button, const platform::Rectangle& whole) {
        const platform::Rectangle area = whole.intersection(visible_);
        if (area.isEmpty()) {
            return false;
        }
        // Seven points per axis make 49 probes, held 2% inside the edges. For a width of 100 they
        // fall at 2, 18, 34, 50, 66, 82 and 98.
        constexpr int STEPS = 6;
        for (int i = 0; i <= STEPS; ++i) {
            for (int j = 0; j <= STEPS; ++j) {
                const platform::Point point{area.x + area.width * (0.02 + 0.96 * i / STEPS),
                                            area.y + area.height * (0.02 + 0.96 * j / STEPS)};
                // Only the button itself counts as an answer; a point where the stage returns some
                // other object does not.
                if (stage_.hitTest(point).get() == &button) {
                    return true;
                }
            }
        }
        return false;
    }

    void addText(platform::TextField& field, const platform::Matrix& toStage,
                 const std::optional<platform::Rectangle>& clip, double alpha) {
        ScannedText text;
        text.object = &field;
        text.field = &field;
        text.name = "\"" + field.text() + "\" in " + trail(chain_);
        // A text drawn faded says so: a fade may be meant (an inactive control).
        if (alpha < 0.99) {
            char faded[32];
            std::snprintf(faded, sizeof faded, " at alpha %.2f", alpha);
            text.name += faded;
        }
        // The box is in the field's own coordinates, like glyphsInBox, while glyphs holds stage
        // coordinates.
        text.box = {0, 0, field.boxWidth(), field.boxHeight()};
        for (const platform::PlacedGlyph& g : field.placedGlyphs().glyphs) {
            const platform::Texture* t = g.glyph->texture.get();
            if (t == nullptr) {
                continue;
            }
            const platform::Rectangle local{g.x, g.y, t->width() * g.scale, t->height() * g.scale};
            platform::Rectangle onStage = platform::transformRectangle(toStage, local);
            if (clip) {
                const platform::Rectangle cut = onStage.intersection(*clip);
                if (cut.isEmpty()) {
                    continue;
                }
                text.cutByMask = text.cutByMask || !(cut == onStage);
                onStage = cut;
            }
            // Both lists grow together, so equal indexes mean the same glyph: here uncut, in the
            // other list cut by the mask.
            text.glyphsInBox.push_back(local);
            text.glyphs.push_back(onStage);
        }
        if (!text.glyphs.empty()) {
            text.order = order_++;
            scan_.texts.push_back(std::move(text));
        }
    }

    platform::DisplayObject& stage_;
    platform::Rectangle visible_;
    // Both lookups are held by reference and must outlive the walker. Either may be empty, which
    // is tested before each call.
    const WordArtLookup& wordArt_;
    const PictureNameLookup& pictureName_;
    std::vector<const platform::DisplayObject*> chain_;
    int order_ = 0;
};

} // namespace

ScreenScan scanScreen(platform::DisplayObject& stage, const platform::Rectangle& visible,
                      const WordArtLookup& wordArt, const PictureNameLookup& pictureName) {
    Walker walker(stage, visible, wordArt, pictureName);
    walker.walk(stage, 1.0, true, std::nullopt);
    // The result is a member of a local object, so it would be copied without the explicit move.
    return std::move(walker.scan_);
}

} // namespace layoutcheck
