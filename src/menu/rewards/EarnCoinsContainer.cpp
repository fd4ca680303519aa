/*
 * Runs one request for a rewarded video from the first ask to the close. start() routes the unit's
 * reports here through weak references; a failure leads to a delayed retry, while completion,
 * hiding, a tap on the backdrop or the third failure leads to animateOut(). That ends in
 * dispose(), which stops the timers and gives up the unit's listener. The static subscriber,
 * shared between overlays, says which one the unit reports to.
 */
#include "menu/rewards/EarnCoinsContainer.hpp"

#include "menu/panels/PanelServices.hpp"
#include "messages/Spinner.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

EarnCoinsContainer::EarnCoinsContainer(std::string tag)
    : background(std::make_shared<platform::Quad>(800, 500, 0x000000)),
      loadingMessage(std::make_shared<EarnRewardLoadingMessage>(std::make_shared<Spinner>())),
      adTag_(std::move(tag)) {
    addChild(background);
    addChild(loadingMessage);
}

std::shared_ptr<EarnCoinsContainer> EarnCoinsContainer::create(const std::string& tag) {
    // start() calls shared_from_this(), which needs a shared_ptr to own the object already, so
    // this work cannot move into the constructor.
    std::shared_ptr<EarnCoinsContainer> overlay(new EarnCoinsContainer(tag));
    overlay->start();
    return overlay;
}

EarnCoinsContainer::~EarnCoinsContainer() {
    EarnCoinsContainer::dispose();
}

void EarnCoinsContainer::start() {
    std::weak_ptr<EarnCoinsContainer> weak =
        std::static_pointer_cast<EarnCoinsContainer>(shared_from_this());
    // Reports are not told apart by tag: the one unit serves the whole app.
    const auto on = [weak](void (EarnCoinsContainer::*handler)()) {
        return [weak, handler](const std::string&) {
            auto self = weak.lock();
            if (self && !self->isDisposed()) {
                ((*self).*handler)();
            }
        };
    };
    if (auto& unit = PanelServices::mediation) {
        // Must run before the new listener is set: the older overlay is still the subscriber here,
        // so its dispose() clears the unit's listener and calls off its own pending show.
        if (auto previous = subscriber.lock(); previous && previous.get() != this) {
            // The one unit plays one video at a time: this request replaces the older one.
            previous->animateOut();
        }
        platform::RewardedVideoMediation::Listener listener;
        listener.shown = on(&EarnCoinsContainer::onShown);
        listener.clicked = [](const std::string&) {};
        listener.completed = on(&EarnCoinsContainer::onCompleted);
        listener.hidden = on(&EarnCoinsContainer::onHidden);
        listener.failed = on(&EarnCoinsContainer::onFailed);
        unit->setListener(std::move(listener));
        subscribed_ = true;
        subscriber = weak;
        requestVideo();
    }
    if (auto* timers = PanelServices::timerService()) {
        adFetchTimeout_ = timers->startTimer(FETCH_TIMEOUT_MS, [weak] {
            auto self = weak.lock();
            if (self && !self->isDisposed()) {
                // The timer has fired, so its id is dropped; cancelTimer() takes 0 to mean that
                // nothing is running.
                self->adFetchTimeout_ = 0;
                self->onFetchTimeout();
            }
        });
    }
    backgroundListener_ =
        background->subscribe(platform::TouchEvent::TOUCH, [weak](platform::Event& e) {
            auto self = weak.lock();
            auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
            if (self && touch && !self->isDisposed() &&
                touch->getTouch(*self->background, platform::TouchPhase::Began)) {
                self->animateOut();
            }
        });
}

void EarnCoinsContainer::requestVideo() {
    if (auto& unit = PanelServices::mediation) {
        // Set before the unit is called, so that a report arriving from inside show() is not
        // overwritten afterwards.
        awaitingVideo_ = true;
        unit->show(adTag_);
        unit->fetch(adTag_);
    }
}

void EarnCoinsContainer::animateIn() {
    // The held() check keeps a second call from taking another hold, and a disposed overlay takes
    // none because its release has already run.
    if (!isDisposed() && !quiet_.held()) {
        quiet_ = QuietLoopsHold::take(QuietLoopsHold::Kind::LoopsAndMusic);
    }
}

void EarnCoinsContainer::animateOut() {
    if (isDisposed()) {
        return;
    }
    // Leaving the parent may drop the last outside reference; this one keeps the object alive
    // until dispose() has returned.
    auto keep = shared_from_this();
    quiet_.reset();
    removeFromParent(true);
    dispose();
}

void EarnCoinsContainer::onShown() {
    cancelTimer(adFetchTimeout_);
}

void EarnCoinsContainer::onCompleted() {
    // The video has ended, so the dispose() that follows must not call cancelShow().
    awaitingVideo_ = false;
    auto keep = shared_from_this();
    // Taken out first, so a callback cannot run twice whatever it does.
    auto callback = std::move(completeCallback_);
    completeCallback_ = nullptr;
    if (callback) {
        callback();
    }
    animateOut();
}

void EarnCoinsContainer::onHidden() {
    // Closing here leaves the completion callback unrun: a video hidden before it completes earns
    // nothing.
    awaitingVideo_ = false;
    animateOut();
}

void EarnCoinsContainer::onFailed() {
    awaitingVideo_ = false;
    cancelTimer(adFetchTimeout_);
    // The count is not reset between tries. With MAX_FAILURES at 3, failures 1 and 2 each plan a
    // new request 10 seconds later, and failure 3 closes the overlay and shows the alert.
    failedCount_ += 1;
    if (failedCount_ >= MAX_FAILURES) {
        animateOut();
        showNotAvailableAlert();
        return;
    }
    cancelTimer(retryFetchTimeout_);
    auto* timers = PanelServices::timerService();
    if (!timers) {
        return;
    }
    std::weak_ptr<EarnCoinsContainer> weak =
        std::static_pointer_cast<EarnCoinsContainer>(shared_from_this());
    retryFetchTimeout_ = timers->startTimer(RETRY_DELAY_MS, [weak] {
        auto self = weak.lock();
        if (self && !self->isDisposed()) {
            self->retryFetchTimeout_ = 0;
            self->requestVideo();
        }
    });
}

void EarnCoinsContainer::onFetchTimeout() {
    // Only warns: the overlay stays up, and a video that arrives later can still be shown and
    // completed.
    showNotAvailableAlert();
}

// Uses no member of the overlay, so onFailed() can call it after animateOut() has disposed
// everything.
void EarnCoinsContainer::showNotAvailableAlert() {
    if (!PanelServices::isAlertSupported()) {
        return;
    }
    PanelServices::alerts->showAlert(
        "Rewards Not Available",
        "Unfortunately this service is not available right now, please try again later.", {},
        [](int) {});
}

// Takes the id by reference to zero it, even when the timer service is gone, which makes repeated
// calls harmless.
void EarnCoinsContainer::cancelTimer(platform::TimerId& timer) {
    if (timer != 0) {
        if (auto* timers = PanelServices::timerService()) {
            timers->cancelTimer(timer);
        }
        timer = 0;
    }
}

void EarnCoinsContainer::dispose() {
    if (isDisposed()) {
        return;
    }
    cancelTimer(retryFetchTimeout_);
    cancelTimer(adFetchTimeout_);
    backgroundListener_.reset();
    quiet_.reset();
    // No callback may run from here on, whatever the unit reports.
    completeCallback_ = nullptr;
    if (subscribed_) {
        // Gone (this one, inside its destructor) or this one: the unit's listener is ours.
        const auto current = subscriber.lock();
        // When a newer overlay is the subscriber, the listener and the pending show belong to it
        // and stay untouched.
        if (!current || current.get() == this) {
            subscriber.reset();
            if (auto& unit = PanelServices::mediation) {
                unit->setListener({});
                if (awaitingVideo_) {
                    unit->cancelShow();
                }
            }
        }
    }
    subscribed_ = false;
    awaitingVideo_ = false;
    DisplayObjectContainer::dispose();
}

} // namespace game
