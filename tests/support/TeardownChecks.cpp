/*
 * Flattens the running display tree into a list and holds it against the sound's quiet holds,
 * turning each breach into a line of text. onStage feeds the checks that look at the stage, and
 * quietingPieces gives sound the number of holds to expect; frameClock starts from the clock's
 * live objects instead. The sound and the clock are read from static game state, so an answer is
 * true only for the moment of the call. An empty list means nothing was found.
 */
#include "support/TeardownChecks.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "global/GlobalServices.hpp"
#include "menu/panels/PanelMenu.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/rewards/BuyStuffMenu.hpp"
#include "menu/rewards/EarnCoinsContainer.hpp"
#include "menu/shop/ShopMenu.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "messages/PausingInstructionsMessageContainer.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "popups/ShopPopup.hpp"

#include <functional>
#include <typeinfo>

namespace testsupport {
namespace {

using platform::DisplayObject;

// The reference makes typeid give the object's own class rather than DisplayObject. The text of
// name() depends on the compiler, so it suits a message but not a comparison.
std::string kindOf(const DisplayObject& object) {
    return typeid(object).name();
}

} // namespace

std::vector<std::shared_ptr<DisplayObject>>
TeardownChecks::onStage(const std::shared_ptr<platform::Stage>& stage) {
    std::vector<std::shared_ptr<DisplayObject>> all;
    // A std::function, because the walk must call itself by name for the children. It captures by
    // reference and so must not outlive this call.
    std::function<void(const std::shared_ptr<DisplayObject>&)> walk =
        [&](const std::shared_ptr<DisplayObject>& object) {
            // Added before its children, which gives the parents-first order and puts the stage
            // itself at the front. The shared pointers also keep the objects alive while a check
            // goes through the list.
            all.push_back(object);
            if (auto container =
                    std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object)) {
                for (const auto& child : container->children()) {
                    walk(child);
                }
            }
        };
    // Without a stage the list stays empty, so quietingPieces then counts 0.
    if (stage) {
        walk(stage);
    }
    return all;
}

int TeardownChecks::quietingPieces(const std::shared_ptr<platform::Stage>& stage) {
    int count = 0;
    for (const auto& object : onStage(stage)) {
        if (auto panel = std::dynamic_pointer_cast<game::PauseMenu>(object)) {
            // A closing panel counts for nothing even while it is on the stage, so its hold must
            // be given back by the time it starts to close, or sound reports a mismatch.
            count += panel->isClosing() ? 0 : 1;
        } else if (std::dynamic_pointer_cast<game::EarnCoinsContainer>(object)) {
            ++count;
        } else if (auto help = std::dynamic_pointer_cast<game::PausingInstructionsMessageContainer>(
                       object)) {
            count += help->isGamePaused() ? 1 : 0;
        }
    }
    return count;
}

std::vector<std::string> TeardownChecks::sound(const std::shared_ptr<platform::Stage>& stage,
                                               const platform::RecordingAudioOutput& audio) {
    std::vector<std::string> problems;
    const int pieces = quietingPieces(stage);
    // Compared both ways: 2 holds for 1 piece is a hold left behind, 0 holds for 1 piece is a
    // piece that quiets nothing.
    if (game::GameAudio::quietLoopHolds() != pieces) {
        problems.push_back("the sound is quieted " +
                           std::to_string(game::GameAudio::quietLoopHolds()) + " times for " +
                           std::to_string(pieces) + " pieces up");
    }
    const double music = game::Application::isMusicMuted ? 0 : 1;
    // Volumes are judged only with no hold on the music. The transform and the playing track are
    // looked at apart, since either may be left wrong alone. The comparison is exact, as 0 and 1
    // have exact floating-point values.
    if (game::GameAudio::quietMusicHolds() == 0) {
        if (game::GameAudio::musicTransform.volume != music) {
            problems.push_back("the music is set to " +
                               std::to_string(game::GameAudio::musicTransform.volume));
        }
        if (const auto track = audio.music();
            track && track->isPlaying() && track->volume() != music) {
            problems.push_back(track->soundName() + " plays at " + std::to_string(track->volume()));
        }
    }
    if (game::GameAudio::quietLoopHolds() == 0) {
        for (const auto* loop :
             {&game::GameAudio::jetPackChannel, &game::GameAudio::boostChannel,
              &game::GameAudio::slideChannel, &game::GameAudio::lowFuelChannel}) {
            // An empty channel is passed over, and only a volume under 1 is a problem.
            if (*loop && (*loop)->volume() < 1) {
                problems.push_back("a loop left at " + std::to_string((*loop)->volume()));
            }
        }
    }
    return problems;
}

std::vector<std::string> TeardownChecks::stage(const std::shared_ptr<platform::Stage>& stage) {
    std::vector<std::string> problems;
    for (const auto& object : onStage(stage)) {
        if (object->isDisposed()) {
            problems.push_back("a disposed " + kindOf(*object) + " is still on the stage");
        }
        if (std::dynamic_pointer_cast<game::EarnCoinsContainer>(object)) {
            bool forAScreen = false;
            // The rewards screen has to share the overlay's parent; one elsewhere in the tree does
            // not count.
            if (auto* parent = object->parent()) {
                for (const auto& sibling : parent->children()) {
                    forAScreen =
                        forAScreen || std::dynamic_pointer_cast<game::BuyStuffMenu>(sibling);
                }
            }
            if (!forAScreen) {
                problems.push_back("a video overlay waits with no rewards screen under it");
            }
        }
    }
    return problems;
}

std::vector<std::string> TeardownChecks::frameClock() {
    std::vector<std::string> problems;
    if (!game::GlobalServices::frameClock) {
        return problems;
    }
    for (const auto& live : game::GlobalServices::frameClock->liveObjects()) {
        auto object = std::dynamic_pointer_cast<DisplayObject>(live);
        if (!object) {
            continue;
        }
        // Disposed is asked first, so an object that is both disposed and off the stage gives one
        // problem, not two.
        if (object->isDisposed()) {
            problems.push_back("a disposed " + kindOf(*object) + " is still on the frame clock");
        } else if (!object->isOnStage()) {
            problems.push_back("a " + kindOf(*object) + " off the stage is on the frame clock");
        }
    }
    return problems;
}

std::vector<std::string>
TeardownChecks::piecesLeftAfterHome(const std::shared_ptr<platform::Stage>& stage) {
    std::vector<std::string> problems;
    for (const auto& object : onStage(stage)) {
        // The casts also match subclasses, and an object that fits several kinds is still told
        // once.
        const bool piece = std::dynamic_pointer_cast<game::PanelMenu>(object) ||
                           std::dynamic_pointer_cast<game::InstructionsMessageContainer>(object) ||
                           std::dynamic_pointer_cast<game::EarnCoinsContainer>(object) ||
                           std::dynamic_pointer_cast<game::BuyStuffMenu>(object) ||
                           std::dynamic_pointer_cast<game::ShopPopup>(object) ||
                           std::dynamic_pointer_cast<game::ShopMenu>(object) ||
                           std::dynamic_pointer_cast<game::DistanceGoalReachedMessage>(object) ||
                           std::dynamic_pointer_cast<game::PostGameScreen>(object);
        if (piece) {
            problems.push_back("a " + kindOf(*object) + " is still up after Home");
        }
    }
    return problems;
}

} // namespace testsupport
