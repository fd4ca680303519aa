/*
 * Describes the fields of a Vertex to GL as attributes 0 to 3, with the byte offsets taken from
 * the struct itself.
 */
#include "platform/render/VertexLayout.hpp"

#include "platform/render/Painter.hpp"

#include <GLES3/gl3.h>

#include <cstddef>

namespace platform {

void describeVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // Each pointer call records the array buffer bound at that moment, so the vertex array and the
    // buffer must both be bound beforehand.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, multiply)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, added)));
}

} // namespace platform
