/*
 * Fills the boost overlay's effect container from back to front: a solid backdrop, translucent
 * stripes, a solid line, then the base class's streaks.
 */
#include "messages/OverlayMegaBoostMessage.hpp"

namespace game {

namespace {
std::shared_ptr<platform::Quad> band(double width, double height, std::uint32_t color, double y,
                                     double alpha) {
    auto quad = std::make_shared<platform::Quad>(width, height, color);
    quad->setPosition(-20, y);
    quad->setAlpha(alpha);
    quad->setTouchable(false);
    return quad;
}
} // namespace

OverlayMegaBoostMessage::OverlayMegaBoostMessage() {
    effectContainer->addChild(band(840, 540, 0xFF6C65, -20, 1));
    const struct {
        double top;
        double alpha;
    } stripes[] = {{150, 0.5}, {200, 0.25}, {350, 0.5}, {400, 0.25}};
    // The stripes touch in pairs: 150 to 200 at half alpha, then 200 to 250 at a quarter.
    for (const auto& stripe : stripes) {
        effectContainer->addChild(band(840, 50, 0xFFFFFF, stripe.top, stripe.alpha));
    }
    effectContainer->addChild(band(840, 25, 0xFFFFFF, 400 - 12.5, 1));
    addStreaks();
}

} // namespace game
