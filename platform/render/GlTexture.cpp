/*
 * Owns a GL texture name and, once framebuffer() is first asked for, the framebuffer and stencil
 * buffer that let it be drawn into.
 */
#include "platform/render/GlTexture.hpp"

#include "platform/runtime/Log.hpp"

#include <GLES3/gl3.h>

namespace platform {

GlTexture::GlTexture(int width, int height, std::uint32_t name)
    : TextureBase(width, height), name_(name) {}

GlTexture::~GlTexture() {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
    }
    if (stencil_ != 0) {
        glDeleteRenderbuffers(1, &stencil_);
    }
    if (name_ != 0) {
        glDeleteTextures(1, &name_);
    }
}

std::uint32_t GlTexture::framebuffer() {
    // A ready framebuffer is returned without touching GL state, and a texture with no name gives
    // 0.
    if (framebuffer_ != 0 || name_ == 0) {
        return framebuffer_;
    }
    // Drawing may be under way elsewhere, so the current framebuffer is remembered and bound again
    // on both ways out.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width(), height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logLine("render texture: framebuffer incomplete");
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
        // Zeroed so the destructor does not delete these names again; the next call starts afresh.
        framebuffer_ = 0;
        stencil_ = 0;
        return 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return framebuffer_;
}

} // namespace platform
