/*
 * Swaps between a picture and a number that share one place, with a short motion at each swap. A
 * caller sets the number with setCountDownText, then switches with showInfo and showCountDownText.
 * isCountDownShown_ records which one is visible and starts false, matching the constructor, which
 * hides the number.
 */
#include "messages/ContinueGameCountDownMessage.hpp"

#include "animation/easing/Bounce.hpp"
#include "constants/FontNames.hpp"
#include "global/FrameClock.hpp"
#include "messages/MessageArt.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

ContinueGameCountDownMessage::ContinueGameCountDownMessage()
    : info(centredMessageImage("continueGameMessage")),
      countDownTextField(
          std::make_shared<platform::TextField>(40, 73, "5", FontNames::DARORIZU, 50, 0x000000)) {
    setTouchable(false);
    addChild(info);
    countDownTextField->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    countDownTextField->setVisible(false);
    centreText();
    addChild(countDownTextField);
}

// The box widens and narrows with its text, so the pivot is worked out again after each change;
// otherwise the number would drift off centre.
void ContinueGameCountDownMessage::centreText() {
    countDownTextField->setPivot(countDownTextField->boxWidth() / 2,
                                 countDownTextField->boxHeight() / 2);
}

void ContinueGameCountDownMessage::setCountDownText(const std::string& value) {
    if (value == countDownTextField->text()) {
        return;
    }
    countDownTextField->setText(value);
    centreText();
}

void ContinueGameCountDownMessage::showInfo() {
    // A repeated call returns here, so the fade is not restarted while the picture already shows.
    if (!isCountDownShown_) {
        return;
    }
    isCountDownShown_ = false;
    countDownTextField->setVisible(false);
    info->setVisible(true);
    info->setAlpha(0.4);
    addMotion(MotionUtil::getFadeTo(info, 1, 0.2));
}

void ContinueGameCountDownMessage::showCountDownText() {
    if (isCountDownShown_) {
        return;
    }
    isCountDownShown_ = true;
    info->setVisible(false);
    countDownTextField->setVisible(true);
    countDownTextField->setScale(1.6);
    addMotion(MotionUtil::getScale(countDownTextField, 1, 0.2, &Bounce::easeOut));
}

} // namespace game
