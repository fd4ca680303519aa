#pragma once

#include "platform/display/BlendMode.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class GlTexture;

// Software GL drivers build the machine code of a shader for each state it is drawn in
// (blend, target format, texture filter, whether each side of the texture is a power of
// two) at the first draw in that state,
// which stalls that frame for tens of milliseconds. This issues those first draws on
// purpose, one state per call, each a transparent pixel in a corner of the window's back
// buffer or of a small texture, so that they happen while the splash shows rather than on
// a screen's first frame. Uses the GL context current when it is made and called.
class ShaderWarmUp {
public:
    // What the renderer draws with; the vertex array reads the vertex buffer as quads.
    struct Programs {
        std::uint32_t main = 0;
        int mainProjection = -1;
        std::uint32_t multiply = 0; // 0: only the main program is used
        int multiplyProjection = -1;
        std::uint32_t copy = 0;
        int copyProjection = -1;
        std::uint32_t vertexArray = 0;
        std::uint32_t vertexBuffer = 0;
        std::uint32_t whiteTexture = 0;
        void (*applyBlend)(BlendMode) = nullptr;
    };

    explicit ShaderWarmUp(const Programs& programs);
    ~ShaderWarmUp();
    ShaderWarmUp(const ShaderWarmUp&) = delete;
    ShaderWarmUp& operator=(const ShaderWarmUp&) = delete;

    // A count of ready states that lets every state be drawn.
    static constexpr std::size_t EVERY_STATE = static_cast<std::size_t>(-1);

    // Draws the next state, unless it is not among the first `readyStates` (those another
    // context has built already, so this one's build loads from the driver's cache); false
    // once every state has been drawn.
    bool drawNext(std::size_t readyStates = EVERY_STATE);
    bool isDone() const;
    std::size_t statesDrawn() const { return next_; }
    static std::size_t stateCount() { return STATE_COUNT; }
    // The states of the first frame (the splash's, first in the list) have been drawn.
    bool firstFrameReady() const { return next_ >= FIRST_FRAME_STATES; }

private:
    // WindowCopy: a blit from the window into a texture, no program of ours.
    enum class Program { Main, Multiply, Copy, WindowCopy };
    // By the sides' powers of two: neither, the width only (4 x 3), both.
    enum class Picture { Plain, OddSized, AtlasPage, PowerOfTwo };
    struct State {
        Program program;
        BlendMode blend;
        Picture picture;
        bool intoTexture;
    };
    static const State STATES[];
    static const std::size_t STATE_COUNT;
    static constexpr std::size_t FIRST_FRAME_STATES = 3;

    void draw(const State& state);
    void copyFromWindow(std::uint32_t framebuffer);
    std::uint32_t pictureFor(Picture picture);

    Programs programs_;
    std::size_t next_ = 0;
    std::uint32_t oddSized_ = 0;
    std::uint32_t atlasPage_ = 0;
    std::uint32_t powerOfTwo_ = 0;
    std::unique_ptr<GlTexture> target_;
};

} // namespace platform
