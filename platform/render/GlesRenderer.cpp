/*
 * Turns a tree of display objects into GL draw calls, for the window or for a texture. A Painter
 * gathers vertices and commands in units; execute() uploads the vertices once and replays the
 * commands in order, with the scissor, stencil, blend mode, texture and shader each one needs. A
 * Target says where the pixels go, and its scale, offset and row order feed the projection, the
 * scissor boxes and the painter's bounds alike. Colours are handled premultiplied by alpha from
 * upload to blending. Drawing outside a frame puts the earlier framebuffer binding back when done.
 */
#include "platform/render/GlesRenderer.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/render/GlTexture.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/VertexLayout.hpp"
#include "platform/runtime/Log.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

namespace {

// The colours are flat, so each triangle takes them from a single vertex. The four corners of a
// quad must therefore carry the same multiply and added values, or its two triangles would differ.
const char* const vertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aMultiply;
layout(location = 3) in vec4 aAdded;
uniform vec4 uProjection; // scale x, scale y, offset x, offset y: units to clip space
out vec2 vTexCoord;
flat out vec4 vMultiply;
flat out vec4 vAdded;
void main() {
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vMultiply = aMultiply;
    vAdded = aAdded;
}
)";

// The sum is capped at alpha because a premultiplied colour cannot exceed it. With color.rgb 0.25,
// alpha 0.5 and an added 0.75, the sum is 0.25 + 0.375 = 0.625, which is cut to 0.5.
const char* const fragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vTexCoord;
flat in vec4 vMultiply;
flat in vec4 vAdded;
out vec4 fragColor;
void main() {
    // Plain quads carry added.a = 0 and ignore the bound texture.
    vec4 texel = mix(vec4(1.0), texture(uTexture, vTexCoord), vAdded.a);
    vec4 color = texel * vMultiply;
    color.rgb = min(color.rgb + vAdded.rgb * color.a, vec3(color.a));
    fragColor = color;
}
)";

// For draws that only multiply: the same colour as the shader above when added.rgb is 0
// and the quads are all textured or all plain (white bound).
const char* const multiplyVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aMultiply;
uniform vec4 uProjection;
out vec2 vTexCoord;
out vec4 vMultiply;
void main() {
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vMultiply = aMultiply;
}
)";

// The white texture samples as 1.0, so this one product serves plain quads as well, with no mix by
// added.a.
const char* const multiplyFragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vTexCoord;
in vec4 vMultiply;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vTexCoord) * vMultiply;
}
)";

// For draws that copy texels: the multiply colour is opaque white throughout.
const char* const copyFragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vTexCoord;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vTexCoord);
}
)";

// Gives 0 on failure, after logging the driver's message (cut at 1023 characters) and deleting the
// shader, so link() only has to test for 0.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        logLine(std::string("renderer: shader failed: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlesRenderer::GlesRenderer(std::unique_ptr<WorkerGlContext> workerContext) {
    buildProgram();
    // Without the main program the constructor stops here: warmUp_ stays null, and warmUpNext()
    // then returns false at once.
    if (program_ == 0) {
        return;
    }
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records the index buffer binding, and attribute pointers record whichever
    // array buffer is bound when they are set. Both buffers must therefore be bound before the
    // layout is described.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    describeVertexLayout();
    glBindVertexArray(0);
    ensureIndices(1024);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps. With that filter this single-level texture
    // would be incomplete and sample as black, and plain quads drawn by the multiply shader would
    // turn black with it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // The warm-up gets the GL names only; the renderer still owns them and deletes them itself,
    // once warmUp_ is gone.
    warmUp_ = std::make_unique<ShaderWarmUp>(ShaderWarmUp::Programs{
        program_, projectionLocation_, multiplyProgram_, multiplyProjectionLocation_, copyProgram_,
        copyProjectionLocation_, vertexArray_, vertexBuffer_, whiteTexture_,
        &GlesRenderer::applyBlend});
    // The sources handed over include those of the narrow shaders, so this is worth starting only
    // when they linked here. Without a worker context prebuild_ stays null.
    if (workerContext && multiplyProgram_ != 0) {
        prebuild_ = std::make_unique<ShaderPrebuild>(
            std::move(workerContext),
            ShaderPrebuild::Sources{vertexSource, fragmentSource, multiplyVertexSource,
                                    multiplyFragmentSource, copyFragmentSource},
            &GlesRenderer::link, &GlesRenderer::applyBlend);
    }
}

// Meant to be called again until it returns false. The states prebuild_ reports ready are passed
// as the limit for each step; with no prebuild_, either because none was made or because
// renderFrame() has dropped it, EVERY_STATE is passed instead. Once nothing is left to draw,
// prebuild_ has no further use and is released.
bool GlesRenderer::warmUpNext() {
    if (!warmUp_) {
        return false;
    }
    const bool more =
        warmUp_->drawNext(prebuild_ ? prebuild_->statesReady() : ShaderWarmUp::EVERY_STATE);
    if (!more) {
        prebuild_.reset();
    }
    return more;
}

GlesRenderer::~GlesRenderer() {
    // Both helpers go first, since they were given programs or buffers that are deleted further
    // down. Fences still queued are deleted without waiting for their frames.
    prebuild_.reset();
    warmUp_.reset();
    for (void* fence : framesInFlight_) {
        glDeleteSync(static_cast<GLsync>(fence));
    }
    if (whiteTexture_ != 0) {
        glDeleteTextures(1, &whiteTexture_);
    }
    if (vertexBuffer_ != 0) {
        glDeleteBuffers(1, &vertexBuffer_);
    }
    if (indexBuffer_ != 0) {
        glDeleteBuffers(1, &indexBuffer_);
    }
    if (vertexArray_ != 0) {
        glDeleteVertexArrays(1, &vertexArray_);
    }
    if (multiplyProgram_ != 0) {
        glDeleteProgram(multiplyProgram_);
    }
    if (copyProgram_ != 0) {
        glDeleteProgram(copyProgram_);
    }
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

void GlesRenderer::buildProgram() {
    program_ = link(vertexSource, fragmentSource);
    if (program_ == 0) {
        return;
    }
    multiplyProgram_ = link(multiplyVertexSource, multiplyFragmentSource);
    copyProgram_ = link(multiplyVertexSource, copyFragmentSource);
    // execute() checks multiplyProgram_ alone before using either narrow shader, so a missing copy
    // program has to take the multiply program with it. Everything is then drawn with program_.
    if (copyProgram_ == 0) {
        glDeleteProgram(multiplyProgram_);
        multiplyProgram_ = 0;
    }
    projectionLocation_ = glGetUniformLocation(program_, "uProjection");
    // A uniform is set on the program in use, so each one is made current first. Unit 0 matches
    // the GL_TEXTURE0 that execute() selects, and the value stays with the program, so it is set
    // just once.
    for (const std::uint32_t program : {multiplyProgram_, copyProgram_}) {
        if (program != 0) {
            glUseProgram(program);
            glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
        }
    }
    multiplyProjectionLocation_ = glGetUniformLocation(multiplyProgram_, "uProjection");
    copyProjectionLocation_ = glGetUniformLocation(copyProgram_, "uProjection");
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
}

std::uint32_t GlesRenderer::link(const char* vertex, const char* fragment) {
    // Both shaders are compiled before either is tested, so a failure in each gets logged.
    // glDeleteShader ignores 0, so the cleanup need not know which one failed.
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    if (vs == 0 || fs == 0) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion, so these last until the program itself is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        logLine("renderer: program failed to link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Makes sure the shared index buffer reaches at least this many quads. It never shrinks, and
// capacity doubles so that a slowly growing scene does not rebuild it every frame: going from 1024
// to 3000 quads tries 2048, then settles on 4096.
void GlesRenderer::ensureIndices(int quads) {
    if (quads <= indexCapacityQuads_) {
        return;
    }
    int capacity = std::max(indexCapacityQuads_ * 2, 1024);
    while (capacity < quads) {
        capacity *= 2;
    }
    std::vector<std::uint32_t> indices(static_cast<std::size_t>(capacity) * 6);
    for (int q = 0; q < capacity; ++q) {
        // Each quad has four vertices in order around its edge and becomes two triangles sharing
        // the diagonal from corner 0 to corner 2. Quad 2 starts at vertex 8 and gives 8, 9, 10 and
        // 8, 10, 11.
        const auto base = static_cast<std::uint32_t>(q * 4);
        std::uint32_t* i = &indices[static_cast<std::size_t>(q) * 6];
        i[0] = base;
        i[1] = base + 1;
        i[2] = base + 2;
        i[3] = base;
        i[4] = base + 2;
        i[5] = base + 3;
    }
    // The index buffer binding belongs to the bound vertex array, so ours is bound first;
    // otherwise the binding would land in whichever one was current. It is unbound afterwards, so
    // callers must bind it again before drawing.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexCapacityQuads_ = capacity;
}

std::shared_ptr<Texture> GlesRenderer::createTexture(int width, int height,
                                                     const std::uint8_t* rgbaPixels, double scale,
                                                     bool premultiplied) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    std::vector<std::uint8_t> converted;
    const std::uint8_t* pixels = rgbaPixels;
    const bool opaque = TextureBase::allOpaque(rgbaPixels, bytes);
    // Opaque pictures are the same premultiplied; only the others need a converted copy.
    if (rgbaPixels != nullptr && !premultiplied && !opaque) {
        converted.assign(rgbaPixels, rgbaPixels + bytes);
        // Adding 127 before the division rounds to nearest. A channel of 201 at alpha 128 gives
        // 25728 / 255, about 100.9, and is stored as 101 where plain truncation would give 100.
        // The caller's pixels are left as they were; only the copy changes.
        for (std::size_t i = 0; i < converted.size(); i += 4) {
            const unsigned a = converted[i + 3];
            for (std::size_t k = 0; k < 3; ++k) {
                converted[i + k] = static_cast<std::uint8_t>((converted[i + k] * a + 127) / 255);
            }
        }
        pixels = converted.data();
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Linear filtering has to agree with the initial appliedSmoothing of GlTexture, because
    // bindTexture() sets a filter only when the two smoothing values differ.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    auto base = std::make_shared<GlTexture>(width, height, name);
    base->setOpaque(opaque);
    return Texture::fromBase(std::move(base), scale);
}

void GlesRenderer::writeTextureRows(TextureBase& texture, int firstRow, int rowCount,
                                    const std::uint8_t* premultipliedRgba) {
    auto* gl = dynamic_cast<GlTexture*>(&texture);
    // A range outside the texture is dropped whole, not clipped: with a height of 100, rows 90 to
    // 99 are accepted, but 11 rows from row 90 are not. The data must hold rowCount full rows of
    // width * 4 bytes, already premultiplied.
    if (gl == nullptr || gl->handle() == 0 || premultipliedRgba == nullptr || firstRow < 0 ||
        rowCount <= 0 || firstRow + rowCount > gl->height()) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, gl->handle());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, gl->width(), rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultipliedRgba);
}

std::shared_ptr<RenderTexture> GlesRenderer::createRenderTexture(double width, double height,
                                                                 double scale) {
    // Written as a negated test so that NaN also falls back to 1, along with zero and negative
    // scales.
    if (!(scale > 0.0)) {
        scale = 1.0;
    }
    // Rounded up so that a fractional edge still has a pixel to land in: 100.2 units at scale 1.5
    // is 150.3 and becomes 151 pixels. An empty size still gives one pixel.
    const int w = std::max(1, static_cast<int>(std::ceil(width * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(height * scale)));
    auto base = std::make_shared<GlTexture>(w, h, makeTexture(w, h));
    auto texture = std::make_shared<RenderTexture>(this, base, scale);
    // makeTexture() leaves the contents undefined, so the new texture is cleared to transparent
    // before anyone can sample it.
    clearTexture(*texture, 0, 0.0);
    return texture;
}

std::shared_ptr<RenderTexture> GlesRenderer::createWindowTexture() {
    const int w = std::max(viewport_.windowWidth, 1);
    const int h = std::max(viewport_.windowHeight, 1);
    // Shown texel for pixel, sampled at texel centres: filtering gives each as it is, and the
    // driver draws it as it draws every other picture.
    auto base = std::make_shared<GlTexture>(w, h, makeTexture(w, h));
    // Given the whole viewport, not just a scale, as drawAsFrame() does nothing without one. Its
    // contents are undefined until something is drawn.
    return std::make_shared<RenderTexture>(this, base, viewport_);
}

std::uint32_t GlesRenderer::makeTexture(int width, int height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Null pixels reserve storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

GlesRenderer::Target GlesRenderer::windowTarget() const {
    Target t;
    t.framebuffer = 0;
    t.pixelWidth = std::max(viewport_.windowWidth, 1);
    t.pixelHeight = std::max(viewport_.windowHeight, 1);
    t.scale = viewport_.scale;
    t.offsetX = viewport_.offsetX;
    t.offsetY = viewport_.offsetY;
    t.flipped = false;
    return t;
}

// The framebuffer is made here on first use. A result of 0 means the texture cannot be drawn into,
// and callers must stop on it, because GL takes framebuffer 0 to be the window.
GlesRenderer::Target GlesRenderer::textureTarget(RenderTexture& texture) const {
    Target t;
    auto* base = dynamic_cast<GlTexture*>(texture.base());
    t.framebuffer = base != nullptr ? base->framebuffer() : 0;
    t.pixelWidth = base != nullptr ? base->width() : 1;
    t.pixelHeight = base != nullptr ? base->height() : 1;
    t.scale = texture.scale();
    t.flipped = true;
    // A texture that stands for the window keeps the window's offsets and its bottom-up row order,
    // so drawAsFrame() can copy straight across without turning the picture over.
    if (const auto& viewport = texture.windowViewport()) {
        t.offsetX = viewport->offsetX;
        t.offsetY = viewport->offsetY;
        t.flipped = false;
    }
    return t;
}

void GlesRenderer::renderFrame(DisplayObject& root) {
    if (!isValid()) {
        return;
    }
    if (prebuild_ && prebuild_->isFinished()) {
        // Its hidden window and context go as soon as it is done.
        prebuild_.reset();
    }
    // Done before the scene is painted, so when the GPU is behind, the wait comes first and the
    // frame then shows the newest state of the objects.
    waitForFramesInFlight();
    const Target target = windowTarget();
    painter_.begin({}, unitBounds(target));
    painter_.drawObject(root);
    // Both passes get the target's pixel grid and run before the commands are replayed, and before
    // the check below on whether a clear is needed.
    painter_.hideCovered(pixelGrid(target));
    painter_.joinDraws(pixelGrid(target));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, target.pixelWidth, target.pixelHeight);
    // glClear obeys the scissor, so a box left on would keep part of the window from being
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    // A first quad that hides the whole window makes clearing it wasted fill.
    if (!painter_.firstQuadCoversTarget()) {
        glClearColor(((clearColor_ >> 16) & 0xFF) / 255.0f, ((clearColor_ >> 8) & 0xFF) / 255.0f,
                     (clearColor_ & 0xFF) / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    quadsLastFrame_ = painter_.quadCount();
    const double pixels = static_cast<double>(target.pixelWidth) * target.pixelHeight;
    // Area in units times the scale squared is area in pixels. At scale 2, 10000 square units fill
    // 40000 pixels, which on a 200 by 200 target is an overdraw of 1.0.
    overdrawLastFrame_ = painter_.filledArea() * target.scale * target.scale / pixels;
    drawCallsLastFrame_ = execute(painter_, target);
    // Hands the frame to the driver now. Without it a driver whose buffer swap does not
    // flush (an offscreen surface) holds many frames back and draws them all at once,
    // at a pixel read or when its buffer fills.
    framesInFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
}

void GlesRenderer::waitForFramesInFlight() {
    // A window's swap holds the loop back once two frames wait to be drawn; an offscreen
    // surface does not, so a rasteriser slower than the loop falls seconds behind and then
    // stalls a frame for all of it.
    constexpr std::size_t MOST_IN_FLIGHT = 2;
    constexpr GLuint64 GIVE_UP_NS = 2'000'000'000;
    // Goes from the oldest fence to the newest. With two queued, it waits up to two seconds for
    // the first, then merely polls the second and returns if that one is unfinished. So at most
    // one fence remains on return, and renderFrame() adds one more. A fence that timed out or
    // failed while it had to be waited for is dropped too, so a stuck driver cannot hold the loop
    // here for good.
    while (!framesInFlight_.empty()) {
        auto fence = static_cast<GLsync>(framesInFlight_.front());
        const bool mustWait = framesInFlight_.size() >= MOST_IN_FLIGHT;
        // No flush flag is needed, since renderFrame() flushes right after it creates each fence.
        const GLenum state = glClientWaitSync(fence, 0, mustWait ? GIVE_UP_NS : 0);
        if (state == GL_TIMEOUT_EXPIRED && !mustWait) {
            return;
        }
        glDeleteSync(fence);
        framesInFlight_.pop_front();
    }
}

PixelGrid GlesRenderer::pixelGrid(const Target& target) {
    return {target.scale, target.offsetX, target.offsetY, target.pixelWidth, target.pixelHeight};
}

// The part of unit space the target shows, found by undoing pixel = unit * scale + offset. A
// target 1000 pixels wide with scale 2 and offset 100 spans 500 units, starting at -50. A scale
// that is not positive counts as 1, which avoids dividing by zero.
Rectangle GlesRenderer::unitBounds(const Target& target) {
    const double scale = target.scale > 0.0 ? target.scale : 1.0;
    return {-target.offsetX / scale, -target.offsetY / scale, target.pixelWidth / scale,
            target.pixelHeight / scale};
}

void GlesRenderer::drawToTexture(RenderTexture& texture, DisplayObject& object,
                                 const Matrix* matrix, double alpha) {
    if (!isValid()) {
        return;
    }
    const Target target = textureTarget(texture);
    if (target.framebuffer == 0) {
        return;
    }
    // Nothing is cleared here, so the object is drawn over what the texture already holds.
    const std::uint32_t previous = bindOutsideFrame(target);
    paintOutsideFrame(target, [&](Painter& painter) { painter.drawObject(object, matrix, alpha); });
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

// Returns the framebuffer that was bound, which the caller must bind again. The viewport is not
// put back; renderFrame() sets its own. The scissor goes off so that a clear that follows reaches
// the whole target.
std::uint32_t GlesRenderer::bindOutsideFrame(const Target& target) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.pixelWidth, target.pixelHeight);
    glDisable(GL_SCISSOR_TEST);
    return static_cast<std::uint32_t>(previous);
}

void GlesRenderer::paintOutsideFrame(const Target& target,
                                     const std::function<void(Painter&)>& draw) {
    // A separate painter with the frame's options keeps the commands and counts of painter_
    // untouched.
    Painter painter;
    painter.setOptions(painter_.options());
    painter.begin({}, unitBounds(target));
    draw(painter);
    painter.hideCovered(pixelGrid(target));
    painter.joinDraws(pixelGrid(target));
    execute(painter, target);
}

void GlesRenderer::drawAsFrame(RenderTexture& texture, const std::vector<DisplayObject*>& objects) {
    auto* base = dynamic_cast<GlTexture*>(texture.base());
    const auto& viewport = texture.windowViewport();
    if (!isValid() || base == nullptr || base->handle() == 0 || !viewport) {
        return;
    }
    // Drawn in the window itself and copied out: the window's own blending makes the very
    // pixels a frame makes, which a framebuffer of another format may round otherwise. The
    // frame drawn next covers what this leaves in the window.
    Target target;
    target.pixelWidth = base->width();
    target.pixelHeight = base->height();
    target.scale = viewport->scale;
    target.offsetX = viewport->offsetX;
    target.offsetY = viewport->offsetY;
    const std::uint32_t previous = bindOutsideFrame(target);
    clearTo(clearColor_, 1.0);
    paintOutsideFrame(target, [&](Painter& painter) {
        for (DisplayObject* object : objects) {
            if (object != nullptr) {
                painter.drawInPlace(*object);
            }
        }
    });
    // A blit stays in the driver's queue, where a copy to the texture would wait for it.
    const GLuint into = base->framebuffer();
    if (into != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
        glBlitFramebuffer(0, 0, target.pixelWidth, target.pixelHeight, 0, 0, target.pixelWidth,
                          target.pixelHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // GL_FRAMEBUFFER sets the read and the draw binding together, undoing the split made for the
    // blit.
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void GlesRenderer::clearTo(std::uint32_t rgb, double alpha) {
    // Each channel is multiplied by alpha to match the premultiplied contents: 0xFF8000 at alpha
    // 0.5 clears to about (0.5, 0.25, 0, 0.5). Alpha outside 0 to 1 is clamped.
    const auto a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    glClearColor(((rgb >> 16) & 0xFF) / 255.0f * a, ((rgb >> 8) & 0xFF) / 255.0f * a,
                 (rgb & 0xFF) / 255.0f * a, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesRenderer::clearTexture(RenderTexture& texture, std::uint32_t rgb, double alpha) {
    const Target target = textureTarget(texture);
    if (target.framebuffer == 0) {
        return;
    }
    const std::uint32_t previous = bindOutsideFrame(target);
    clearTo(rgb, alpha);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

// Returns RGBA bytes in GL's row order, lowest row first. Flipped targets keep their top row
// there, so ordinary render textures read top down, while one with a window viewport reads bottom
// up. If there is no framebuffer the buffer comes back filled with zeros.
std::vector<std::uint8_t> GlesRenderer::readPixels(RenderTexture& texture) {
    const Target target = textureTarget(texture);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(target.pixelWidth) *
                                     target.pixelHeight * 4);
    if (target.framebuffer == 0) {
        return pixels;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.pixelWidth, target.pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return pixels;
}

// The factors assume a premultiplied source. For a source of 0.25 at alpha 0.5 over 0.8, Normal
// gives 0.25 + 0.8 * 0.5 = 0.65, Multiply gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6, and Screen gives
// 0.25 + 0.8 * 0.75 = 0.85. Auto is treated as Normal.
void GlesRenderer::applyBlend(BlendMode mode) {
    switch (mode) {
    case BlendMode::None:
        glDisable(GL_BLEND);
        return;
    case BlendMode::Add:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        return;
    case BlendMode::Multiply:
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        return;
    case BlendMode::Screen:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        return;
    case BlendMode::Auto:
    case BlendMode::Normal:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    }
}

void GlesRenderer::bindTexture(TextureBase* texture) {
    // No texture, a texture of another kind or one without a name all end up as the white one, so
    // the draw still has something valid to sample.
    auto* gl = dynamic_cast<GlTexture*>(texture);
    if (gl == nullptr || gl->handle() == 0) {
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, gl->handle());
    // The filter is stored in the GL texture itself and applies to the one bound, so it is changed
    // only after the bind, and remembered per texture.
    if (gl->appliedSmoothing != gl->smoothing()) {
        const GLint filter = gl->smoothing() == TextureSmoothing::None ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gl->appliedSmoothing = gl->smoothing();
    }
}

void GlesRenderer::applyScissor(const std::optional<Rectangle>& scissor, const Target& target) {
    if (!scissor) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelBox box = pixelGrid(target).scissor(*scissor);
    const int height = std::max(box.bottom - box.top, 0);
    // GL counts rows from the bottom of the window; framebuffer objects are flipped.
    const int glY = target.flipped ? box.top : target.pixelHeight - box.bottom;
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.left, glY, std::max(box.right - box.left, 0), height);
}

int GlesRenderer::execute(const Painter& painter, const Target& target) {
    const auto& vertices = painter.vertices();
    const auto& commands = painter.commands();
    if (commands.empty()) {
        return 0;
    }
    // Must come before the vertex array is bound below, because growing the index buffer leaves
    // none bound.
    ensureIndices(painter.quadCount());
    glUseProgram(program_);
    // Units -> pixels -> clip space; framebuffer objects keep row 0 at the top.
    const double sx = 2.0 * target.scale / target.pixelWidth;
    const double ox = 2.0 * target.offsetX / target.pixelWidth - 1.0;
    double sy = -2.0 * target.scale / target.pixelHeight;
    double oy = 1.0 - 2.0 * target.offsetY / target.pixelHeight;
    if (target.flipped) {
        sy = -sy;
        oy = -oy;
    }
    glUniform4f(projectionLocation_, static_cast<float>(sx), static_cast<float>(sy),
                static_cast<float>(ox), static_cast<float>(oy));
    // Each program keeps its own projection, so all those this pass may use get it now and can be
    // switched freely later.
    const bool multiplyShader = multiplyProgram_ != 0 && painter.options().multiplyOnlyShader;
    if (multiplyShader) {
        glUseProgram(multiplyProgram_);
        glUniform4f(multiplyProjectionLocation_, static_cast<float>(sx), static_cast<float>(sy),
                    static_cast<float>(ox), static_cast<float>(oy));
        glUseProgram(copyProgram_);
        glUniform4f(copyProjectionLocation_, static_cast<float>(sx), static_cast<float>(sy),
                    static_cast<float>(ox), static_cast<float>(oy));
    }
    // Has to name the program left in use just above, or use() would skip a switch that is needed.
    std::uint32_t current = multiplyShader ? copyProgram_ : program_;
    auto use = [&](std::uint32_t program) {
        if (program != current) {
            glUseProgram(program);
            current = program;
        }
    };
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    // Flipping the vertical axis reverses the winding of every quad, so culling would drop them in
    // one kind of target.
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);

    int drawCalls = 0;
    bool stencilOn = false;
    bool stencilCleared = false;
    auto drawQuads = [&](int first, int count) {
        // The offset is in bytes: quad 3 starts at 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(first) * 6 *
                                                     sizeof(std::uint32_t)));
        ++drawCalls;
    };
    for (const PaintCommand& command : commands) {
        applyScissor(command.scissor, target);
        if (command.kind == PaintCommandKind::Draw) {
            // Inside a mask, a pixel is drawn only where the stencil equals the command's level,
            // and the stencil is left unchanged. Level 0 means no mask, so the test is switched
            // off.
            if (command.stencilLevel > 0) {
                if (!stencilOn) {
                    glEnable(GL_STENCIL_TEST);
                    stencilOn = true;
                }
                glStencilFunc(GL_EQUAL, command.stencilLevel, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            } else if (stencilOn) {
                glDisable(GL_STENCIL_TEST);
                stencilOn = false;
            }
            applyBlend(command.blendMode);
            bindTexture(command.texture);
            if (!multiplyShader || !command.multiplyOnly()) {
                use(program_);
            } else {
                use(command.copiesTexels() ? copyProgram_ : multiplyProgram_);
            }
            drawQuads(command.firstQuad, command.quadCount);
            continue;
        }
        // Stencil writes: only where the current level holds, colours untouched. The
        // stencil is cleared once per pass, and only in passes that mask with it.
        if (!stencilCleared) {
            // Clearing obeys both the scissor and the stencil mask, so the scissor is lifted and
            // all eight bits are opened first. The command's own scissor is applied again
            // afterwards.
            glDisable(GL_SCISSOR_TEST);
            glStencilMask(0xFF);
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
            stencilCleared = true;
            applyScissor(command.scissor, target);
        }
        if (!stencilOn) {
            glEnable(GL_STENCIL_TEST);
            stencilOn = true;
        }
        const bool push = command.kind == PaintCommandKind::StencilPush;
        glStencilMask(0xFF);
        glStencilFunc(GL_EQUAL, push ? command.stencilLevel : command.stencilLevel, 0xFF);
        // A push at level 0 raises the quad's pixels from 0 to 1, and later draws at level 1 pass
        // only there. A pop takes one away again.
        glStencilOp(GL_KEEP, GL_KEEP, push ? GL_INCR : GL_DECR);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        bindTexture(nullptr);
        use(program_);
        drawQuads(command.firstQuad, 1);
        // Turned back on at once, since the mask would also silence later draws and colour clears.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    // Leaves no test on for whatever uses the context next, and unbinds the vertex array so that
    // later index buffer bindings cannot alter it.
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return drawCalls;
}

} // namespace platform
