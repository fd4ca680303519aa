#include "messages/DistanceGoalReachedMessage.hpp"

#include "Application.hpp"
#include "global/FrameClock.hpp"
#include "messages/AwardedPetResult.hpp"

namespace game {

DistanceGoalReachedMessage::DistanceGoalReachedMessage()
    : background(std::make_shared<platform::Quad>(800, 500, 0xFFE52F)),
      message(std::make_shared<GoalReachedMessage>()) {
    addChild(background);
    message->setPosition(400, 380);
    addChild(message);
}

void DistanceGoalReachedMessage::animateIn() {
    message->animateIn(0, [weak = weak_from_this(), this] {
        if (!weak.lock() || isDisposed()) {
            return;
        }
        distanceGoals.clear();
        if (Application::sessionResults) {
            for (const auto& entry : Application::sessionResults->distanceGoals) {
                if (entry) {
                    distanceGoals.push_back(entry);
                }
            }
        }
        presentNext();
    });
}

void DistanceGoalReachedMessage::presentNext() {
    if (distanceGoals.empty()) {
        complete();
        return;
    }
    const auto entry = distanceGoals.front();
    distanceGoals.pop_front();
    message->goalInfo->setInfoText("Distance To Reach " + std::to_string(entry->distance) + "m");
    message->goalInfo->animateIn([weak = weak_from_this(), this, entry] {
        if (weak.lock() && !isDisposed()) {
            onInfoIn(*entry);
        }
    });
}

void DistanceGoalReachedMessage::onInfoIn(const GameResultDistanceGoalData& entry) {
    petResult = std::make_shared<AwardedPetResult>(entry.petType, entry.hatType);
    petResult->setPosition(400, 185);
    addChildAt(petResult, 1);
    const std::weak_ptr<AwardedPetResult> pet = petResult;
    const auto alive = [weak = weak_from_this(), this] { return weak.lock() && !isDisposed(); };
    petResult->animateIn([=, this] {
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
                if (!distanceGoals.empty()) {
                    message->goalInfo->animateOut();
                }
                flashed->animateOut([=, this] {
                    if (!alive()) {
                        return;
                    }
                    if (auto gone = pet.lock()) {
                        gone->removeFromParent(true);
                    }
                    petResult.reset();
                    presentNext();
                });
            });
        });
    });
}

void DistanceGoalReachedMessage::complete() {
    if (completed) {
        return;
    }
    completed = true;
    if (auto callback = completeCallback) {
        callback();
    }
}

void DistanceGoalReachedMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    completeCallback = nullptr;
    distanceGoals.clear();
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
