// A field of 10,000 sprites of one atlas under 100 layers, moving, rotated, tinted and
// half transparent, drawn offscreen at 800 x 500: our traversal and batching against the
// same quads drawn through SDL's own renderer in one geometry call.
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/render/Painter.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "TargetTable.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

using namespace platform;

namespace {

constexpr int LAYERS = 100;
constexpr int SPRITES_PER_LAYER = 100;
constexpr int ATLAS_SIZE = 256;
constexpr int CELL = 32; // 8 x 8 pictures in the atlas

// Paints one disc per cell, opaque inside and transparent in the corners, in a colour set by the
// cell number. Pixel (40, 5) falls in cell 1 with dx = -8 and dy = -11; 64 + 121 = 185 is below
// 256, so it is inside and gets 4, 252, 129, 255.
std::vector<std::uint8_t> atlasPixels() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(ATLAS_SIZE) * ATLAS_SIZE * 4);
    for (int y = 0; y < ATLAS_SIZE; ++y) {
        for (int x = 0; x < ATLAS_SIZE; ++x) {
            // Runs from 0 to 63, which keeps the channel sums below within a byte: cell 63 gives
            // 252, 66 and 191.
            const int cell = (y / CELL) * 8 + x / CELL;
            const int dx = x % CELL - CELL / 2, dy = y % CELL - CELL / 2;
            const bool inside = dx * dx + dy * dy < (CELL / 2) * (CELL / 2);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * ATLAS_SIZE + x) * 4];
            p[0] = static_cast<std::uint8_t>(cell * 4);
            p[1] = static_cast<std::uint8_t>(255 - cell * 3);
            p[2] = static_cast<std::uint8_t>(128 + cell);
            p[3] = inside ? 255 : 0;
        }
    }
    return rgba;
}

// The image is the same object the layer displays, so moving it here moves it on the stage. The
// speeds are in the layer's coordinates per step, the spin in radians per step.
struct Sprite {
    std::shared_ptr<Image> image;
    double vx, vy, spin;
};

// The field as display objects, and its motion per frame.
class SpriteField {
public:
    explicit SpriteField(const std::shared_ptr<Texture>& atlas) {
        stage = std::make_shared<Stage>();
        // The fixed seed gives each benchmark the same field, so their figures compare the same
        // quads. Adding, dropping or reordering a draw changes everything generated after it.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int l = 0; l < LAYERS; ++l) {
            auto layer = std::make_shared<DisplayObjectContainer>();
            layer->setPosition(unit(random) * 800, unit(random) * 500);
            layer->setRotation(unit(random) * 6.28);
            layer->setAlpha(0.5 + 0.5 * unit(random));
            stage->addChild(layer);
            layers.push_back(layer);
            for (int s = 0; s < SPRITES_PER_LAYER; ++s) {
                // A draw of 0.5 gives cell 32, which is column 0, row 4, so the region starts at
                // (0, 128). The remainder keeps the cell in range should the draw round up to 1.0.
                const int cell = static_cast<int>(unit(random) * 64) % 64;
                auto texture =
                    Texture::fromTexture(atlas, {static_cast<double>(cell % 8 * CELL),
                                                 static_cast<double>(cell / 8 * CELL), CELL, CELL});
                auto image = std::make_shared<Image>(texture);
                image->setPivot(CELL / 2.0, CELL / 2.0);
                // Starts within the same 150 units either side of the layer's origin at which
                // step() turns sprites back.
                image->setPosition(unit(random) * 300 - 150, unit(random) * 300 - 150);
                image->setRotation(unit(random) * 6.28);
                image->setScale(0.5 + unit(random));
                image->setAlpha(0.5);
                // The OR sets the top bit of each channel, so no tint channel falls below 128. A
                // draw of 0.5 gives 0x3FBFBF, which becomes 0xBFBFBF.
                image->setColor(0x808080 | static_cast<std::uint32_t>(unit(random) * 0x7F7F7F));
                layer->addChild(image);
                sprites.push_back(
                    {image, unit(random) * 2 - 1, unit(random) * 2 - 1, unit(random) * 0.1 - 0.05});
            }
        }
    }

    // Advances the motion by one frame. The benchmarks call it before starting their clocks, so
    // its cost stays out of the figures.
    void step() {
        for (Sprite& s : sprites) {
            Image& image = *s.image;
            double x = image.x() + s.vx, y = image.y() + s.vy;
            // The overshooting position is kept and only the speed is reversed, so the next step
            // brings the sprite back: from 149.5 at speed 0.8 it goes to 150.3, then back to
            // 149.5.
            if (x < -150 || x > 150) {
                s.vx = -s.vx;
            }
            if (y < -150 || y > 150) {
                s.vy = -s.vy;
            }
            image.setPosition(x, y);
            image.setRotation(image.rotation() + s.spin);
        }
        // Turning the layers changes the world transform of all their sprites, on top of each
        // sprite's own motion.
        for (auto& layer : layers) {
            layer->setRotation(layer->rotation() + 0.01);
        }
    }

    std::shared_ptr<Stage> stage;
    // Holds the layers in the order they were added to the stage, so the SDL benchmark can walk
    // them directly and fill its quads in that order.
    std::vector<std::shared_ptr<DisplayObjectContainer>> layers;
    std::vector<Sprite> sprites;
};

// A failure at any stage of the setup leaves the context null, which is what a caller has to test
// before using GL.
struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GlWindow() {
        // Has to be set before SDL starts; it keeps SDL from catching interrupt signals, so Ctrl-C
        // still ends the run.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return;
        }
        // The attributes must come before the window is created, since SDL picks the window's
        // pixel format and the context version from them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window = SDL_CreateWindow("sprites", 0, 0, 800, 500, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window != nullptr) {
            context = SDL_GL_CreateContext(window);
        }
    }
    void makeCurrent() const { SDL_GL_MakeCurrent(window, context); }
};

// The window is made on the first call and shared from then on; a failed setup is not tried again.
GlWindow& glWindow() {
    static GlWindow instance;
    return instance;
}

double seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// CPU time of this thread, so waits on the rasteriser threads do not count.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Call it after the timing loop, when the iteration count is final: 0.5 s over 250 iterations
// gives 2 ms per frame.
void reportCpu(benchmark::State& state, double cpuSeconds) {
    state.counters["cpu_ms_per_frame"] =
        benchmark::Counter(cpuSeconds * 1000.0 / static_cast<double>(state.iterations()));
}

// Our whole frame: traversal, batching, vertex upload and draw calls.
void BM_OurRenderer(benchmark::State& state) {
    GlWindow& gl = glWindow();
    if (gl.context == nullptr) {
        state.SkipWithError("no GL ES 3 context");
        return;
    }
    // The renderer and its texture need a current context, and SDL's own renderer may have made
    // another one current in the meantime.
    gl.makeCurrent();
    GlesRenderer renderer;
    renderer.setViewport({800, 500, 1.0, 0.0, 0.0});
    const auto pixels = atlasPixels();
    SpriteField field(renderer.createTexture(ATLAS_SIZE, ATLAS_SIZE, pixels.data()));
    double cpu = 0.0;
    for (auto _ : state) {
        field.step();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        renderer.renderFrame(*field.stage);
        cpu += threadCpuSeconds() - cpuStart;
        // The time is taken before glFinish, so it covers preparing and submitting the frame but
        // not the wait for it to be drawn.
        state.SetIterationTime(seconds(start));
        // Drains the GL queue outside the timing, so unfinished work of one frame does not slow
        // the next one's calls.
        glFinish();
    }
    reportCpu(state, cpu);
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    state.counters["quads"] = renderer.quadsLastFrame();
}
// With manual time the reported figure comes from SetIterationTime alone, which leaves out step()
// and glFinish.
BENCHMARK(BM_OurRenderer)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Traversal and batching alone, without GL.
void BM_OurPainterOnly(benchmark::State& state) {
    // Needs only the atlas dimensions and no pixels, because nothing is rasterised here.
    auto base = std::make_shared<TextureBase>(ATLAS_SIZE, ATLAS_SIZE);
    SpriteField field(Texture::fromBase(base));
    Painter painter;
    double cpu = 0.0;
    for (auto _ : state) {
        field.step();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        painter.begin();
        painter.drawObject(*field.stage);
        // Makes the vertex data count as used, so the compiler cannot drop the work that produced
        // it.
        benchmark::DoNotOptimize(painter.vertices().data());
        cpu += threadCpuSeconds() - cpuStart;
        state.SetIterationTime(seconds(start));
    }
    reportCpu(state, cpu);
    state.counters["draw_calls"] = painter.drawCommandCount();
}
BENCHMARK(BM_OurPainterOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same quads through SDL's renderer: world transforms of every sprite, SDL_Vertex
// filling, one SDL_RenderGeometry, and the flush that sends it to GL.
void BM_SdlRenderGeometry(benchmark::State& state) {
    glWindow(); // SDL video up
    // SDL reads these hints when the renderer is created, so they must be set first.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("sdl sprites", 0, 0, 800, 500, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (sdl == nullptr) {
        state.SkipWithError("no SDL renderer");
        if (window) {
            SDL_DestroyWindow(window);
        }
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    // The driver hint is only a preference; the label shows which driver SDL really chose.
    state.SetLabel(info.name);
    const auto pixels = atlasPixels();
    // This format names the channels from the high byte down, so on a little-endian machine the
    // bytes lie in memory as R, G, B, A, the order atlasPixels() writes.
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STATIC, ATLAS_SIZE, ATLAS_SIZE);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), ATLAS_SIZE * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    auto base = std::make_shared<TextureBase>(ATLAS_SIZE, ATLAS_SIZE);
    // This base only supplies sizes and texture coordinates for the field; the pixels SDL draws
    // are in its own texture above.
    SpriteField field(Texture::fromBase(base));
    const std::size_t count = field.sprites.size();
    std::vector<SDL_Vertex> vertices(count * 4);
    std::vector<int> indices(count * 6);
    // Each quad is two triangles sharing the diagonal from its first to its third corner: quad 2
    // starts at vertex 8 and gets 8, 9, 10 and 8, 10, 11. The indices depend only on the sprite
    // count, so they are built once, outside the timing.
    for (std::size_t i = 0; i < count; ++i) {
        const int b = static_cast<int>(i * 4);
        int* idx = &indices[i * 6];
        idx[0] = b;
        idx[1] = b + 1;
        idx[2] = b + 2;
        idx[3] = b;
        idx[4] = b + 2;
        idx[5] = b + 3;
    }
    double cpu = 0.0;
    Uint32 probe = 0;
    const SDL_Rect onePixel{0, 0, 1, 1};
    for (auto _ : state) {
        field.step();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        std::size_t v = 0;
        for (const auto& layer : field.layers) {
            const Matrix& lm = layer->transformationMatrix();
            const double layerAlpha = layer->alpha();
            for (const auto& child : layer->children()) {
                // The cast holds because SpriteField puts nothing but Image objects into its
                // layers.
                const auto& image = static_cast<const Image&>(*child);
                const Matrix m = image.transformationMatrix().concatenated(lm);
                const Rectangle& uv = image.texture()->uvRect();
                const std::uint32_t c = image.color();
                // The casts keep the low byte of each shift, so 0xBFA080 splits into BF, A0 and
                // 80. Alpha is the product of layer and sprite: 0.75 and 0.5 give 95.6, cut to 95.
                const SDL_Color color{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
                                      static_cast<Uint8>(c),
                                      static_cast<Uint8>(255 * layerAlpha * image.alpha())};
                const double w = image.localWidth(), h = image.localHeight();
                // The corners go around the quad from the local origin, in step with the texture
                // coordinates below; the index pattern relies on this order.
                const double xs[4] = {0, w, w, 0}, ys[4] = {0, 0, h, h};
                const double us[4] = {uv.x, uv.right(), uv.right(), uv.x};
                const double vs[4] = {uv.y, uv.y, uv.bottom(), uv.bottom()};
                for (int k = 0; k < 4; ++k) {
                    const Point p = m.transformPoint(xs[k], ys[k]);
                    vertices[v++] = {{static_cast<float>(p.x), static_cast<float>(p.y)},
                                     color,
                                     {static_cast<float>(us[k]), static_cast<float>(vs[k])}};
                }
            }
        }
        SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        // SDL may hold back batched commands, so without this flush the clock could stop before
        // the geometry had reached GL.
        SDL_RenderFlush(sdl);
        cpu += threadCpuSeconds() - cpuStart;
        state.SetIterationTime(seconds(start));
        // Waits for the frame, as glFinish does for ours.
        SDL_RenderReadPixels(sdl, &onePixel, SDL_PIXELFORMAT_ABGR8888, &probe, 4);
        SDL_RenderPresent(sdl);
    }
    reportCpu(state, cpu);
    state.counters["draw_calls"] = 1;
    // The texture belongs to the renderer, which frees its textures when destroyed, so it has to
    // go first and the window last.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_SdlRenderGeometry)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithTable(argc, argv, {});
}
