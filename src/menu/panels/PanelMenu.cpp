/*
 * Builds a panel over a dim backdrop and carries it from entrance to self-removal. A subclass adds
 * its buttons with layoutButtonRow(), calls listen() once it is owned, and can start
 * playEntrance(). Key presses and backdrop touches reach it through virtual hooks, and
 * animateOut() ends in dispose(). Entrance and exit motions carry the same key, by which dispose()
 * cancels them.
 */
#include "menu/panels/PanelMenu.hpp"

#include "PanelBackgroundImage.hpp"
#include "animation/easing/Back.hpp"
#include "animation/easing/Elastic.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/interfaces/IEaseEquationMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/KeySubscription.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/TouchEvent.hpp"
#include "utils/MotionUtil.hpp"

namespace game {
namespace {

constexpr double BACKDROP_ALPHA = 0.75;
constexpr double BUTTON_GAP = 40;
constexpr double ROW_BELOW_CENTRE = 20;
constexpr double TITLE_ABOVE_TOP = 17;
constexpr double CLOSE_IN_FROM_RIGHT = 20;

} // namespace

PanelMenu::PanelMenu(double width, double height, const std::string& titleTexture)
    : background(std::make_shared<platform::Quad>(800, 500, 0x000000)),
      contentContainer(std::make_shared<platform::DisplayObjectContainer>()),
      container(std::make_shared<platform::DisplayObjectContainer>()),
      closeButton(std::make_shared<ImageButton>(getTexture("closeButton"))), panelWidth(width),
      panelHeight(height) {
    background->setAlpha(BACKDROP_ALPHA);
    addChild(background);
    addChild(contentContainer);
    contentContainer->addChild(container);

    auto panel = std::make_shared<PanelBackgroundImage>();
    panel->setWidth(width);
    panel->setHeight(height);
    container->addChild(panel);
    auto title = std::make_shared<platform::Image>(getTexture(titleTexture));
    title->setPosition(0, -TITLE_ABOVE_TOP);
    container->addChild(title);

    // Only scaled and placed here; layoutButtonRow() puts it on the panel.
    closeButton->setScale(0.8);
    closeButton->setPosition(width - CLOSE_IN_FROM_RIGHT, 0);

    const platform::Point centre = getScreenCenter();
    // With the pivot in the middle, the entrance and exit scale the panel about its centre.
    container->setPivot(width / 2, height / 2);
    container->setPosition(centre.x, centre.y);
}

PanelMenu::~PanelMenu() {
    // Covers a panel dropped without dispose(). No shared owner is left here, so this dispose()
    // must not use shared_from_this().
    PanelMenu::dispose();
}

void PanelMenu::listen() {
    // Throws if no shared pointer owns the panel yet, so this cannot run in the constructor. The
    // listeners capture a weak reference, as a strong one held by the panel's own backdrop would
    // keep the panel alive in a cycle.
    std::weak_ptr<PanelMenu> weak = std::static_pointer_cast<PanelMenu>(shared_from_this());
    backgroundListener_ =
        background->subscribe(platform::TouchEvent::TOUCH, [weak](platform::Event& e) {
            auto self = weak.lock();
            auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
            if (self && touch && touch->getTouch(*self->background, platform::TouchPhase::Began)) {
                self->onBackgroundTouch();
            }
        });
    // Without a stage the panel gets no keys but still hears backdrop touches.
    if (auto stage = getNativeStage()) {
        keyListener_ = platform::subscribeToKey(*stage, platform::KeyboardEvent::KEY_DOWN,
                                                [weak](int keyCode) {
                                                    auto self = weak.lock();
                                                    if (self && !self->isDisposed()) {
                                                        self->onStageKeyDown(keyCode);
                                                    }
                                                });
    }
}

void PanelMenu::layoutButtonRow(
    const std::vector<std::shared_ptr<platform::DisplayObject>>& buttons) {
    double total = 0;
    for (const auto& button : buttons) {
        total += button->width();
    }
    // The empty case is split off because size() - 1 would wrap round to a huge unsigned number.
    total += BUTTON_GAP * (buttons.empty() ? 0 : static_cast<double>(buttons.size() - 1));
    // Buttons are placed by their centres.
    double left = (panelWidth - total) / 2;
    // In a panel 300 wide, two buttons of 80 total 200 with the gap, so left starts at 50 and the
    // centres fall at 90 and 210.
    for (const auto& button : buttons) {
        button->setPosition(left + button->width() / 2, panelHeight / 2 + ROW_BELOW_CENTRE);
        left += button->width() + BUTTON_GAP;
        container->addChild(button);
    }
    // Added last to lie on top, and added even when the row is empty.
    container->addChild(closeButton);
}

// No entrance by default; a subclass overrides this to play one.
void PanelMenu::animateIn() {}

void PanelMenu::playEntrance(const std::vector<std::shared_ptr<platform::DisplayObject>>& buttons,
                             double firstDelay, double delayStep) {
    auto group = std::make_shared<GroupMotion>();
    // Keyed by the panel, so dispose() can remove the whole group while it runs.
    group->setObject(MotionKey(this));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& button = buttons[i];
        // Shrinks the button at once, so the row should be laid out beforehand, while the widths
        // are still full size.
        button->setScale(0.4);
        auto grow = MotionUtil::getScale(button, 1, 0.4, &Elastic::easeOut);
        if (auto eased = std::dynamic_pointer_cast<IEaseEquationMotion>(grow)) {
            eased->setEaseParams(1, 120);
        }
        // With a first delay of 0.2 and a step of 0.1, the third button starts at 0.4 s.
        grow->setStartDelay(firstDelay + static_cast<double>(i) * delayStep);
        // Without this the button would show at scale 0.4 while it waits for its delay.
        grow->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(button));
        group->add(grow);
    }
    container->setScale(0.85);
    group->add(MotionUtil::getScale(container, 1, 0.3, &Elastic::easeOut));
    // The filter works on the container, so the buttons flash along with the panel.
    auto flash = MotionUtil::getBrightnessFadeOut(std::make_shared<platform::ColorMatrixFilter>(),
                                                  1, 0, 0.2, container);
    flash->setStartDelay(0);
    flash->setEaseEquation(Quadratic::easeIn);
    group->add(flash);
    // Cleared first, so the fade below rises from fully transparent.
    background->setAlpha(0);
    group->add(MotionUtil::getFadeTo(background, BACKDROP_ALPHA, 0.4, &Quadratic::easeOut));
    addMotion(group);
}

void PanelMenu::animateOut() {
    if (closing_ || isDisposed()) {
        return;
    }
    // Set before onExitStarted(), so a hook that calls animateOut() again returns at the check
    // above.
    closing_ = true;
    setTouchable(false);
    onExitStarted();
    auto group = std::make_shared<GroupMotion>();
    group->setObject(MotionKey(this));
    group->add(MotionUtil::getScale(container, 0.8, 0.3, &Back::easeIn));
    auto fade = MotionUtil::getFadeTo(container, 0, 0.1);
    // The fade fills the last 0.1 s of the 0.3 s shrink, so both end together. The backdrop is not
    // faded; it goes when the panel is removed.
    fade->setStartDelay(0.2);
    group->add(fade);
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    group->setOnComplete([weak] {
        if (auto self = weak.lock()) {
            self->removeFromParent(true);
            self->dispose();
        }
    });
    addMotion(group);
}

void PanelMenu::dispose() {
    if (isDisposed()) {
        return;
    }
    // Stops this panel's motions before the base class tears down the objects they animate.
    removeMotionObject(MotionKey(this));
    backgroundListener_.reset();
    keyListener_.reset();
    DisplayObjectContainer::dispose();
}

} // namespace game
