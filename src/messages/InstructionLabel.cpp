/*
 * Builds the pointing labels of the help messages and adds their growth to a message's entrance.
 * Both functions use the same full scale, so a label ends its entrance at the size it was made
 * with.
 */
#include "messages/InstructionLabel.hpp"

#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "messages/MessageArt.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

namespace {
constexpr double LABEL_SCALE = 0.85;
}

std::shared_ptr<platform::Image> makeInstructionLabel(const std::string& textureName, double x,
                                                      double y, double anchorX, double anchorY) {
    auto label = messageImage(textureName);
    label->setTouchable(false);
    label->setPivot(anchorX, anchorY);
    label->setPosition(x, y);
    label->setScale(LABEL_SCALE);
    return label;
}

void addLabelEntrance(GroupMotion& entrance, const std::shared_ptr<platform::Image>& label) {
    if (!label) {
        return;
    }
    // The first 0.3 is the starting scale, the one below a duration in seconds: after the 0.5 s
    // wait the label is full size at 0.8 s.
    label->setScale(0.3);
    auto grow = MotionUtil::getScale(label, LABEL_SCALE, 0.3);
    grow->setStartDelay(0.5);
    grow->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(label));
    entrance.add(grow);
}

} // namespace game
