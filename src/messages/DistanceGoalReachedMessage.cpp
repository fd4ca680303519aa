/*
 * Presents the session's reached distance goals one after another, then reports completion.
 * animateIn brings in the banner and fills a queue; presentNext takes one goal from it and shows
 * its distance, and onInfoIn runs the pet through entrance, hat, highlight and exit before calling
 * presentNext again. Each step starts from the completion callback of the one before, so a
 * callback that does not arrive stops the chain. The callbacks check that this message still
 * exists and is not disposed before they touch it.
 */
#include "messages/DistanceGoalReachedMessage.hpp"

#include "Application.hpp"
#include "global/FrameClock.hpp"
#include "messages/AwardedPetResult.hpp"

namespace game {

DistanceGoalReachedMessage::DistanceGoalReachedMessage()
    : background_(std::make_shared<platform::Quad>(800, 500, 0xFFE52F)),
      message_(std::make_shared<GoalReachedMessage>()) {
    addChild(background_);
    message_->setPosition(400, 380);
    addChild(message_);
}

void DistanceGoalReachedMessage::animateIn() {
    // The weak pointer is tested before the raw this is used, since the motion may finish after
    // the message is destroyed.
    message_->animateIn(0, [weak = weak_from_this(), this] {
        if (!weak.lock() || isDisposed()) {
            return;
        }
        // The queue is filled only once the banner is in. Null entries are skipped because
        // presentNext dereferences what it takes out; with no results or no goals, the message
        // completes at once.
        distanceGoals_.clear();
        if (Application::sessionResults) {
            for (const auto& entry : Application::sessionResults->distanceGoals) {
                if (entry) {
                    distanceGoals_.push_back(entry);
                }
            }
        }
        presentNext();
    });
}

void DistanceGoalReachedMessage::presentNext() {
    if (distanceGoals_.empty()) {
        complete();
        return;
    }
    const auto entry = distanceGoals_.front();
    distanceGoals_.pop_front();
    message_->goalInfo->setInfoText("Distance To Reach " + std::to_string(entry->distance) + "m");
    // The entry is captured by value as a shared pointer, which keeps it alive after it has left
    // the queue.
    message_->goalInfo->animateIn([weak = weak_from_this(), this, entry] {
        if (weak.lock() && !isDisposed()) {
            onInfoIn(*entry);
        }
    });
}

void DistanceGoalReachedMessage::onInfoIn(const GameResultDistanceGoalData& entry) {
    petResult_ = std::make_shared<AwardedPetResult>(entry.petType, entry.hatType);
    petResult_->setPosition(400, 185);
    // Index 1 puts the pet above the yellow background at 0 and pushes the banner up to 2, so the
    // banner is drawn over it.
    addChildAt(petResult_, 1);
    // The callbacks below hold the pet weakly; a strong pointer stored inside the pet's own
    // motions could keep it alive through itself.
    const std::weak_ptr<AwardedPetResult> pet = petResult_;
    const auto alive = [weak = weak_from_this(), this] { return weak.lock() && !isDisposed(); };
    petResult_->animateIn([=, this] {
        auto shown = pet.lock();
        if (!alive() || !shown) {
            return;
        }
        shown->hat->animateIn([=, this] {
            auto dressed = pet.lock();
            if (!alive() || !dressed) {
                return;
            }
            dressed->playHighlight([=, this] {
                auto flashed = pet.lock();
                if (!alive() || !flashed) {
                    return;
                }
                // The distance leaves only when another goal follows. With two goals, the first
                // text slides out and the second stays on screen through completion.
                if (!distanceGoals_.empty()) {
                    message_->goalInfo->animateOut();
                }
                flashed->animateOut([=, this] {
                    if (!alive()) {
                        return;
                    }
                    if (auto gone = pet.lock()) {
                        gone->removeFromParent(true);
                    }
                    petResult_.reset();
                    presentNext();
                });
            });
        });
    });
}

void DistanceGoalReachedMessage::complete() {
    if (completed_) {
        return;
    }
    completed_ = true;
    // The callback removes this message: it stays alive until the call returns.
    const auto keep = weak_from_this().lock();
    // The callback is copied first because it may dispose this message, and dispose clears
    // completeCallback_ while the function would still be running.
    if (auto callback = completeCallback_) {
        callback();
    }
}

void DistanceGoalReachedMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    completeCallback_ = nullptr;
    distanceGoals_.clear();
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
