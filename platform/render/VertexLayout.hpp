#pragma once

namespace platform {

// Points the bound vertex array's attributes at the bound array buffer's Vertex records:
// position, texture coordinates, multiplying and added colour, as the shaders read them.
void describeVertexLayout();

} // namespace platform
