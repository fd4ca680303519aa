/*
 * Walks a fixed table of draw states with the cursor next_, issuing at most one tiny draw per
 * drawNext call until the table ends or the caller's limit is reached. Each state names a program,
 * a blend, a texture shape and a target; pictureFor makes the sample textures on first use, and
 * draw sets up GL and draws into the window or a 4 x 4 texture. The programs, buffers and white
 * texture stay the caller's, while the sample textures are deleted with the object, so the GL
 * context must be current then too.
 */
#include "platform/render/ShaderWarmUp.hpp"

#include "platform/render/GlTexture.hpp"
#include "platform/render/Painter.hpp"

#include <GLES3/gl3.h>

#include <array>

namespace platform {

// The states the screens draw in: the splash's (FIRST_FRAME_STATES of them), the main
// menu's, a play's, then the same into textures (frozen scenes, the stopped play). Plain quads bind
// the white texture; the atlas pages are 2048 pixels wide, and a few of them square.
const ShaderWarmUp::State ShaderWarmUp::STATES[] = {
    {Program::Multiply, BlendMode::None, Picture::Plain, false},
    {Program::Copy, BlendMode::Normal, Picture::OddSized, false},
    {Program::Multiply, BlendMode::Normal, Picture::OddSized, false},
    {Program::Copy, BlendMode::Normal, Picture::AtlasPage, false},
    {Program::Multiply, BlendMode::Normal, Picture::AtlasPage, false},
    {Program::Copy, BlendMode::None, Picture::AtlasPage, false},
    {Program::Main, BlendMode::Normal, Picture::AtlasPage, false},
    {Program::Copy, BlendMode::Normal, Picture::PowerOfTwo, false},
    {Program::Multiply, BlendMode::Normal, Picture::PowerOfTwo, false},
    {Program::Main, BlendMode::None, Picture::AtlasPage, false},
    {Program::Main, BlendMode::Normal, Picture::PowerOfTwo, false},
    {Program::Multiply, BlendMode::Screen, Picture::Plain, false},
    {Program::Multiply, BlendMode::None, Picture::Plain, true},
    {Program::Copy, BlendMode::Normal, Picture::AtlasPage, true},
    {Program::Multiply, BlendMode::Normal, Picture::AtlasPage, true},
    {Program::Copy, BlendMode::None, Picture::AtlasPage, true},
    {Program::Main, BlendMode::Normal, Picture::AtlasPage, true},
    {Program::Copy, BlendMode::Normal, Picture::PowerOfTwo, true},
    {Program::Multiply, BlendMode::Normal, Picture::PowerOfTwo, true},
    {Program::Main, BlendMode::None, Picture::AtlasPage, true},
    {Program::Main, BlendMode::Normal, Picture::PowerOfTwo, true},
    {Program::WindowCopy, BlendMode::None, Picture::Plain, true},
};
// The header declares STATES without a length, so the count is taken here, where the entries are
// visible. FIRST_FRAME_STATES is a separate number: another splash state at the front means
// raising it too.
const std::size_t ShaderWarmUp::STATE_COUNT = std::size(STATES);

namespace {

// Leaves the new texture bound to the active unit. No mipmaps are uploaded, so the linear
// minifying filter is needed: with GL's default one the texture would be incomplete.
GLuint makePicture(int width, int height) {
    // 64 zero bytes, just enough for the largest picture asked for: 4 x 4 pixels of 4 bytes. The 4
    // x 3 one reads 48 and the 3 x 3 one 36; a larger picture needs a larger array.
    const std::array<std::uint8_t, 4 * 4 * 4> pixels{};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // As the renderer's own textures are set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

} // namespace

ShaderWarmUp::ShaderWarmUp(const Programs& programs) : programs_(programs) {
    // Without a main program or a blend function the cursor starts at the end, so isDone and
    // firstFrameReady are true at once and no GL call is made for a state.
    if (programs_.main == 0 || programs_.applyBlend == nullptr) {
        next_ = STATE_COUNT;
    }
}

ShaderWarmUp::~ShaderWarmUp() {
    for (const std::uint32_t name : {oddSized_, atlasPage_}) {
        if (name != 0) {
            glDeleteTextures(1, &name);
        }
    }
    if (powerOfTwo_ != 0) {
        glDeleteTextures(1, &powerOfTwo_);
    }
}

bool ShaderWarmUp::isDone() const {
    return next_ >= STATE_COUNT;
}

// True means that states remain, not that one was drawn: with next_ and readyStates both 3, the
// call does nothing and returns true.
bool ShaderWarmUp::drawNext(std::size_t readyStates) {
    while (!isDone() && next_ < readyStates) {
        const State& state = STATES[next_++];
        // Without the special programs every draw uses the main one, already warmed.
        if ((state.program == Program::Multiply || state.program == Program::Copy) &&
            programs_.multiply == 0) {
            // Skipped states do not use up the call. With multiply at 0 and no limit, the first
            // call passes the six leading Multiply and Copy entries, draws the seventh and leaves
            // next_ at 7.
            continue;
        }
        draw(state);
        break;
    }
    return !isDone();
}

std::uint32_t ShaderWarmUp::pictureFor(Picture picture) {
    switch (picture) {
    case Picture::Plain:
        return programs_.whiteTexture;
    case Picture::OddSized:
        if (oddSized_ == 0) {
            oddSized_ = makePicture(3, 3);
        }
        return oddSized_;
    case Picture::AtlasPage:
        if (atlasPage_ == 0) {
            atlasPage_ = makePicture(4, 3);
        }
        return atlasPage_;
    case Picture::PowerOfTwo:
        if (powerOfTwo_ == 0) {
            powerOfTwo_ = makePicture(4, 4);
        }
        return powerOfTwo_;
    }
    return programs_.whiteTexture;
}

void ShaderWarmUp::draw(const State& state) {
    GLint previousFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    GLuint framebuffer = 0;
    if (state.intoTexture) {
        if (!target_) {
            GLuint name = 0;
            glGenTextures(1, &name);
            glBindTexture(GL_TEXTURE_2D, name);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            target_ = std::make_unique<GlTexture>(4, 4, name);
        }
        framebuffer = target_->framebuffer();
        // Framebuffer 0 is the window, so going on would draw into the wrong target. The cursor
        // has already moved, so the state is not tried again.
        if (framebuffer == 0) {
            return;
        }
    }
    // The blit needs no program, vertices or blend, so it leaves before those are set. Binding
    // GL_FRAMEBUFFER afterwards puts the read and draw targets, which copyFromWindow sets apart,
    // back on one framebuffer.
    if (state.program == Program::WindowCopy) {
        copyFromWindow(framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, 4, 4);
    // One pixel is drawn, transparent black: nothing shows, and the next frame's clear or
    // covering quad goes over it anyway.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    programs_.applyBlend(state.blend);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, pictureFor(state.picture));

    GLuint program = programs_.main;
    GLint projection = programs_.mainProjection;
    if (state.program == Program::Multiply) {
        program = programs_.multiply;
        projection = programs_.multiplyProjection;
    } else if (state.program == Program::Copy) {
        program = programs_.copy;
        projection = programs_.copyProjection;
    }
    glUseProgram(program);
    glUniform4f(projection, 1.0f, 1.0f, 0.0f, 0.0f);
    // The added colour's alpha marks a textured quad for the main program.
    const std::uint32_t added = state.picture == Picture::Plain ? 0u : 0xFF000000u;
    const std::array<Vertex, 4> quad{{{-1, -1, 0, 0, 0, added},
                                      {1, -1, 1, 0, 0, added},
                                      {1, 1, 1, 1, 0, added},
                                      {-1, 1, 0, 1, 0, added}}};
    glBindVertexArray(programs_.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, programs_.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad.data(), GL_STREAM_DRAW);
    // The indices come from the element buffer recorded in the vertex array, so the null pointer
    // is an offset of 0 into it. Six indices make the two triangles of the quad.
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    // The viewport, blend, colour mask, program and texture binding stay as this draw set them.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
}

void ShaderWarmUp::copyFromWindow(std::uint32_t framebuffer) {
    // As the stopped play's picture is taken: the driver builds the code of its first
    // window-to-texture blit, tens of milliseconds, here rather than under a loading cover.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace platform
