#pragma once

namespace game {

class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    // Releases everything held and every registration made; the object is not used again.
    virtual void destroy() = 0;
};

} // namespace game
