/*
 * Draws an 800 by 500 black cover with a caption above a progress bar. setProgressValue just
 * stores the target; while start has the message on the frame clock, advanceTime moves the shown
 * value towards it and stretches the fill. dispose also takes the message off the clock.
 */
#include "display/GameLoadingMessage.hpp"

#include "constants/FontNames.hpp"
#include "global/FrameClock.hpp"

namespace game {

namespace {
constexpr double BAR_WIDTH = 150;
constexpr double BAR_HEIGHT = 5;
} // namespace

GameLoadingMessage::BarDisplayContainer::BarDisplayContainer()
    : fill(std::make_shared<platform::Quad>(BAR_WIDTH, BAR_HEIGHT, 0xFEACE2)) {
    addChild(std::make_shared<platform::Quad>(BAR_WIDTH, BAR_HEIGHT, 0x343434));
    addChild(fill);
    fill->setScaleX(0);
    setPivot(BAR_WIDTH / 2, BAR_HEIGHT / 2);
}

void GameLoadingMessage::BarDisplayContainer::step() {
    // A step per frame, whatever the time passed: with target 1 the fill goes 0.1, 0.19, 0.271 and
    // so on.
    currentValue += (targetValue - currentValue) * 0.1;
    fill->setScaleX(currentValue);
}

GameLoadingMessage::GameLoadingMessage()
    : bar_(std::make_shared<BarDisplayContainer>()),
      caption_(std::make_shared<platform::TextField>(100, 40, "LOADING", FontNames::DARORIZU, 18,
                                                     0xFFFFFF)) {
    addChild(std::make_shared<platform::Quad>(800, 500, 0x000000));
    const platform::Point& center = getScreenCenter();
    bar_->setPosition(center.x, center.y);
    addChild(bar_);
    caption_->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    addChild(caption_);
    // Needs the bar's position and the caption's auto-sized width, so it comes last.
    centreCaption();
}

void GameLoadingMessage::centreCaption() {
    const platform::Point& center = getScreenCenter();
    // The bar's pivot is its middle, so its top lies 2.5 above y.
    const double barTop = bar_->y() - BAR_HEIGHT / 2;
    caption_->setPosition(center.x - caption_->width() / 2, barTop + 2 - caption_->height());
}

void GameLoadingMessage::start() {
    addAnimatable(sharedAs<platform::Animatable>());
}

void GameLoadingMessage::stop() {
    removeAnimateable(this);
}

void GameLoadingMessage::setProgressValue(double value) {
    bar_->targetValue = value;
}

void GameLoadingMessage::setLoadingText(const std::string& text) {
    caption_->setText(text);
    // New text can change the width, so the caption is centred again.
    centreCaption();
}

void GameLoadingMessage::advanceTime(double) {
    bar_->step();
}

double GameLoadingMessage::getBarValue() const {
    return bar_->currentValue;
}

void GameLoadingMessage::dispose() {
    stop();
    DisplayObjectContainer::dispose();
}

} // namespace game
