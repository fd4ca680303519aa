/*
 * Builds the simulated video's screen from plain shapes and texts, and handles its touches. The
 * constructor creates the parts at placeholder sizes, layout() gives them their places in the
 * visible area, and showTimeLeft() updates the countdown and the bar. The bar's fill takes its
 * width from the last layout(), so showTimeLeft() has to follow each layout() for the fill to
 * match. A touch that begins on the close control runs the callback set from outside; the screen
 * does not remove itself.
 */
#include "platform/services/SimulatedVideoScreen.hpp"

#include "platform/display/TouchEvent.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::uint32_t BACKDROP_COLOR = 0x11161D;
constexpr std::uint32_t PICTURE_COLOR = 0x2D5673;
constexpr std::uint32_t BAR_TRACK_COLOR = 0x0B1219;
constexpr std::uint32_t BAR_FILL_COLOR = 0xFFC83D;
constexpr std::uint32_t CLOSE_COLOR = 0x000000;
constexpr double PICTURE_SHARE = 0.72; // of the visible area, the picture at 16:9
constexpr double BAR_HEIGHT = 8.0;
constexpr double CROSS_LENGTH = 26.0;
constexpr double CROSS_THICKNESS = 4.0;

std::shared_ptr<Quad> crossBar(double radians) {
    auto bar = std::make_shared<Quad>(CROSS_LENGTH, CROSS_THICKNESS, 0xFFFFFF);
    // With the pivot in its middle, the bar turns about the centre of the control, where both bars
    // cross.
    bar->setPivot(CROSS_LENGTH / 2, CROSS_THICKNESS / 2);
    bar->setPosition(SimulatedVideoScreen::CLOSE_SIZE / 2, SimulatedVideoScreen::CLOSE_SIZE / 2);
    bar->setRotation(radians);
    return bar;
}

} // namespace

SimulatedVideoScreen::SimulatedVideoScreen(const std::string& fontName)
    : backdrop_(std::make_shared<Quad>(1, 1, BACKDROP_COLOR)),
      picture_(std::make_shared<Quad>(1, 1, PICTURE_COLOR)),
      title_(std::make_shared<TextField>(1, 1, "Video", fontName, 48, 0xFFFFFF)),
      countdown_(std::make_shared<TextField>(1, 1, "", fontName, 32, 0xFFFFFF)),
      barTrack_(std::make_shared<Quad>(1, BAR_HEIGHT, BAR_TRACK_COLOR)),
      barFill_(std::make_shared<Quad>(1, BAR_HEIGHT, BAR_FILL_COLOR)),
      closeControl_(std::make_shared<DisplayObjectContainer>()) {
    setName("simulatedVideo");
    addChild(backdrop_);
    addChild(picture_);
    addChild(title_);
    addChild(countdown_);
    addChild(barTrack_);
    addChild(barFill_);
    auto closeBack = std::make_shared<Quad>(CLOSE_SIZE, CLOSE_SIZE, CLOSE_COLOR);
    closeBack->setAlpha(0.6);
    closeControl_->addChild(closeBack);
    closeControl_->addChild(crossBar(M_PI / 4));
    closeControl_->addChild(crossBar(-M_PI / 4));
    closeControl_->setName("close");
    addChild(closeControl_);
    // The handler captures this, so the token is kept in a member and dispose() drops it.
    touchListener_ = subscribe(TouchEvent::TOUCH, [this](Event& event) { onTouch(event); });
}

SimulatedVideoScreen::~SimulatedVideoScreen() {
    SimulatedVideoScreen::dispose();
}

void SimulatedVideoScreen::layout(const Rectangle& area) {
    backdrop_->setPosition(area.x, area.y);
    backdrop_->setLocalSize(area.width, area.height);

    // The largest 16:9 box inside the area is scaled by PICTURE_SHARE. An area of 1000 by 450
    // gives min(1000, 800) * 0.72 = 576 wide and 324 high, placed 212 from the left and 63 from
    // the top.
    const double width = std::min(area.width, area.height * 16 / 9) * PICTURE_SHARE;
    const double height = width * 9 / 16;
    const double left = area.x + (area.width - width) / 2;
    const double top = area.y + (area.height - height) / 2;
    picture_->setPosition(left, top);
    picture_->setLocalSize(width, height);

    title_->setWidth(width);
    title_->setHeight(height * 0.4);
    title_->setPosition(left, top + height * 0.18);
    countdown_->setWidth(width);
    countdown_->setHeight(height * 0.25);
    countdown_->setPosition(left, top + height * 0.55);

    barWidth_ = width;
    barTrack_->setPosition(left, top + height - BAR_HEIGHT);
    barTrack_->setLocalSize(width, BAR_HEIGHT);
    barFill_->setPosition(left, top + height - BAR_HEIGHT);

    closeControl_->setPosition(area.right() - CLOSE_MARGIN - CLOSE_SIZE, area.y + CLOSE_MARGIN);
}

void SimulatedVideoScreen::showTimeLeft(std::int64_t leftMs, std::int64_t lengthMs) {
    // Time already overrun counts as 0. With 4001 of 5000 ms left the text is 5, with 4000 it is 4
    // and the bar stands at 0.8 of its width. A length of 0 hides the fill, and time beyond the
    // length is capped at the full width.
    const std::int64_t left = std::max<std::int64_t>(leftMs, 0);
    countdown_->setText(std::to_string((left + 999) / 1000));
    const double share = lengthMs > 0 ? static_cast<double>(left) / lengthMs : 0.0;
    barFill_->setLocalSize(barWidth_ * std::min(share, 1.0), BAR_HEIGHT);
    barFill_->setVisible(share > 0);
}

void SimulatedVideoScreen::onTouch(Event& event) {
    // The video owns the window: no touch goes on to the game.
    event.stopPropagation();
    auto* touch = dynamic_cast<TouchEvent*>(&event);
    if (touch && onClose_ && touch->getTouch(*closeControl_, TouchPhase::Began)) {
        // The callback may dispose of this screen, which clears onClose_; the copy keeps the
        // running function alive until it returns.
        auto close = onClose_;
        close();
    }
}

void SimulatedVideoScreen::dispose() {
    // The destructor calls this as well, so a second call must do nothing. Clearing onClose_ below
    // also releases whatever the callback captured.
    if (isDisposed()) {
        return;
    }
    touchListener_.reset();
    onClose_ = nullptr;
    DisplayObjectContainer::dispose();
}

} // namespace platform
