/*
 * Runs the shader warm-up on its own thread and publishes its progress through atomics. The
 * constructor starts run(), which takes the context, builds its own programs, draws state after
 * state and lets the context go. statesReady_ grows after each finished draw, and finished_ is set
 * last. The destructor raises stop_ and joins, so the members outlive the thread that uses them.
 */
#include "platform/render/ShaderPrebuild.hpp"

#include "platform/render/ShaderWarmUp.hpp"
#include "platform/render/VertexLayout.hpp"
#include "platform/render/WorkerGlContext.hpp"

#include <GLES3/gl3.h>

#include <array>

namespace platform {

namespace {

// What the warm-up draws with, made in the worker's context and deleted there again.
class WorkerPrograms {
public:
    WorkerPrograms(const ShaderPrebuild::Sources& sources, ShaderPrebuild::Link link,
                   ShaderPrebuild::ApplyBlend applyBlend) {
        // A failed link leaves a zero here without ending the constructor; run() asks isValid()
        // before it draws.
        programs_.applyBlend = applyBlend;
        programs_.main = link(sources.vertex, sources.fragment);
        programs_.multiply = link(sources.multiplyVertex, sources.multiplyFragment);
        programs_.copy = link(sources.multiplyVertex, sources.copyFragment);
        programs_.mainProjection = glGetUniformLocation(programs_.main, "uProjection");
        programs_.multiplyProjection = glGetUniformLocation(programs_.multiply, "uProjection");
        programs_.copyProjection = glGetUniformLocation(programs_.copy, "uProjection");

        glGenVertexArrays(1, &programs_.vertexArray);
        glGenBuffers(1, &programs_.vertexBuffer);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(programs_.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, programs_.vertexBuffer);
        // The vertex array records the index buffer binding, so this must come after binding the
        // array and stay in place until it is unbound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        describeVertexLayout();
        const std::array<std::uint32_t, 6> quad{0, 1, 2, 0, 2, 3};
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof quad, quad.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);

        // As the renderer's own white texture is set.
        const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
        glGenTextures(1, &programs_.whiteTexture);
        glBindTexture(GL_TEXTURE_2D, programs_.whiteTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
        // The default minifying filter wants mipmaps; with level 0 alone the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    ~WorkerPrograms() {
        glDeleteTextures(1, &programs_.whiteTexture);
        glDeleteBuffers(1, &programs_.vertexBuffer);
        glDeleteBuffers(1, &indexBuffer_);
        glDeleteVertexArrays(1, &programs_.vertexArray);
        // GL ignores zero here, so programs that failed to link need no test.
        for (const GLuint program : {programs_.main, programs_.multiply, programs_.copy}) {
            glDeleteProgram(program);
        }
    }
    // A copy would delete the same GL names twice.
    WorkerPrograms(const WorkerPrograms&) = delete;
    WorkerPrograms& operator=(const WorkerPrograms&) = delete;

    bool isValid() const {
        return programs_.main != 0 && programs_.multiply != 0 && programs_.copy != 0;
    }
    const ShaderWarmUp::Programs& programs() const { return programs_; }

private:
    ShaderWarmUp::Programs programs_;
    GLuint indexBuffer_ = 0;
};

} // namespace

ShaderPrebuild::ShaderPrebuild(std::unique_ptr<WorkerGlContext> context, const Sources& sources,
                               Link link, ApplyBlend applyBlend)
    : context_(std::move(context)), sources_(sources), link_(link), applyBlend_(applyBlend) {
    // Started in the body, when every member that run() reads has been initialised.
    worker_ = std::thread([this] { run(); });
}

ShaderPrebuild::~ShaderPrebuild() {
    // Relaxed is enough: the flag carries no other data, and join() does the synchronising.
    stop_.store(true, std::memory_order_relaxed);
    worker_.join();
}

void ShaderPrebuild::run() {
    if (!context_->makeCurrent()) {
        context_->release();
        // Stored before finished_, so a thread that sees isFinished() true also sees this count.
        statesReady_.store(ShaderWarmUp::EVERY_STATE, std::memory_order_release);
        finished_.store(true, std::memory_order_release);
        return;
    }
    {
        // The block sets the order of destruction: the warm-up goes first, then the programs it
        // draws with, both before the context is released.
        const WorkerPrograms programs(sources_, link_, applyBlend_);
        if (programs.isValid()) {
            ShaderWarmUp warmUp(programs.programs());
            bool more = true;
            // The flag is read only between draws, so stopping waits for the state under way.
            while (more && !stop_.load(std::memory_order_relaxed)) {
                more = warmUp.drawNext();
                // The driver builds at the draw; finishing makes sure the build is done
                // (and handed to its cache) before the main thread is told.
                glFinish();
                statesReady_.store(warmUp.statesDrawn(), std::memory_order_release);
            }
        }
        // The warm-up's pictures and the programs go while the context is still current.
    }
    glFinish();
    // Reached with too low a count when the programs were invalid or the loop was stopped early; a
    // full count stays as it is. Relaxed suffices because only this thread writes it.
    if (statesReady_.load(std::memory_order_relaxed) < ShaderWarmUp::stateCount()) {
        statesReady_.store(ShaderWarmUp::EVERY_STATE, std::memory_order_release);
    }
    // Released before finished_ is set, so isFinished() also means that the worker no longer holds
    // the context.
    context_->release();
    finished_.store(true, std::memory_order_release);
}

} // namespace platform
