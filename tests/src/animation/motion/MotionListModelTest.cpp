// The motion list against the plain array its rules describe, where every removal erases at
// once and shifts the entries above it: the same scripted callbacks must see the same walks.

#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/MotionList.hpp"
#include "animation/motion/NumberMotion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using game::IMotion;
using game::MotionKey;
using game::MotionPtr;

// The list as an array walked by position.
class ArrayList {
public:
    // Drops the motion's own earlier entry and those it collides with, then appends it, so a
    // motion stands in the array at most once. Going from the top down means an erase shifts only
    // positions already checked.
    void add(MotionPtr motion) {
        for (int p = count() - 1; p >= 0; --p) {
            // Releasing an erased motion could remove further entries, leaving p past the end. The
            // lower positions still need checking, so this goes on where walk would stop.
            if (p >= count()) {
                continue;
            }
            const IMotion& entry = *entries_[static_cast<std::size_t>(p)];
            if (&entry == motion.get() || entry.collidesWith(*motion)) {
                eraseAt(p);
            }
        }
        // The reset comes before the append, so anything it added would stand below this motion.
        motion->reset();
        entries_.push_back(std::move(motion));
    }
    void remove(const IMotion* motion) {
        for (int p = 0; p < count(); ++p) {
            if (entries_[static_cast<std::size_t>(p)].get() == motion) {
                eraseAt(p);
                return;
            }
        }
    }
    void removeTarget(MotionKey target) {
        for (int p = count() - 1; p >= 0; --p) {
            if (p < count() && entries_[static_cast<std::size_t>(p)]->getObject() == target) {
                eraseAt(p);
            }
        }
    }
    void removeAll() {
        // The entries are swapped out first, so the array is already empty when the motions are
        // released.
        std::vector<MotionPtr> dropped;
        dropped.swap(entries_);
    }
    // Steps by position, not by entry. With three entries, removing position 0 while stepping 2
    // moves that same motion to 1, where it is stepped again.
    void walk(double seconds) {
        for (int p = count() - 1; p >= 0; --p) {
            // Removals have left the next position beyond the end, and this ends the walk even if
            // entries remain unvisited.
            if (p >= count()) {
                return;
            }
            // This copy keeps the motion alive when its own callback removes it from the list.
            const MotionPtr motion = entries_[static_cast<std::size_t>(p)];
            // A destroyed motion skips the step and falls through to the removal below.
            if (!motion->getIsDestroyed()) {
                motion->advanceTime(seconds);
                if (!motion->getIsComplete()) {
                    continue;
                }
            }
            // Callbacks may have moved the finished motion away from p. Erasing at p blindly could
            // then drop another entry, so it is searched for instead, and nothing happens if it
            // has already gone.
            if (p < count() && entries_[static_cast<std::size_t>(p)] == motion) {
                eraseAt(p);
            } else {
                remove(motion.get());
            }
        }
    }
    std::vector<MotionPtr> motions() const { return entries_; }

private:
    int count() const { return static_cast<int>(entries_.size()); }
    void eraseAt(int p) {
        // Holds the motion until the erase is done, so its release meets an array already in
        // order.
        const MotionPtr removed = entries_[static_cast<std::size_t>(p)];
        entries_.erase(entries_.begin() + p);
    }
    std::vector<MotionPtr> entries_;
};

// What a callback does on a given visit.
enum class Action { None, Remove, Add, RemoveTarget, Destroy, AddKeyed, RemoveAll };

struct Script {
    int motions = 0;
    int targets = 0;
    std::vector<double> durations;
    std::vector<int> keyOf; // -1: the motion is its own key
    // actions[motion][visit]
    std::vector<std::vector<std::pair<Action, int>>> actions;
    std::vector<std::vector<std::pair<Action, int>>> between; // per walk, outside it
    int walks = 0;
};

// Every choice draws from the one generator, so adding or dropping a draw changes the rest of the
// script for a given seed.
Script makeScript(std::uint32_t seed) {
    std::mt19937 random(seed);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Script s;
    s.motions = 24;
    s.targets = 6;
    s.walks = 12;
    for (int i = 0; i < s.motions; ++i) {
        // About a third last 100 s and outlive the run. The others take 0.1 to 0.6 s, so they
        // complete after a few steps.
        s.durations.push_back(below(3) == 0 ? 100.0 : 0.1 * (1 + below(6)));
        // Two thirds of the 24 motions share six keys, which makes collisions on add frequent.
        s.keyOf.push_back(below(3) == 0 ? -1 : below(s.targets));
        std::vector<std::pair<Action, int>> visits;
        for (int v = 0; v < 16; ++v) {
            // The limits are cumulative: 12 in 100 remove, 10 add, 5 remove by target, 3 destroy,
            // 6 add a keyed replacement, 2 clear the list, and the remaining 62 do nothing.
            const int roll = below(100);
            Action action = Action::None;
            if (roll < 12) {
                action = Action::Remove;
            } else if (roll < 22) {
                action = Action::Add;
            } else if (roll < 27) {
                action = Action::RemoveTarget;
            } else if (roll < 30) {
                action = Action::Destroy;
            } else if (roll < 36) {
                action = Action::AddKeyed;
            } else if (roll < 38) {
                action = Action::RemoveAll;
            }
            visits.emplace_back(action, below(s.motions));
        }
        s.actions.push_back(std::move(visits));
    }
    for (int w = 0; w < s.walks; ++w) {
        std::vector<std::pair<Action, int>> outside;
        for (int k = 0; k < 3; ++k) {
            outside.emplace_back(below(2) == 0 ? Action::Add : Action::Remove, below(s.motions));
        }
        s.between.push_back(std::move(outside));
    }
    return s;
}

// One world of motions driven by a script over either list.
template <class List> class World {
public:
    // The script is held by reference and must outlive the world. The targets get their full size
    // here and are never resized, because their addresses serve as keys.
    explicit World(const Script& script) : script_(script), targets_(script.targets) {
        for (int i = 0; i < script.motions; ++i) {
            motions_.push_back(make(i));
            visits_.push_back(0);
        }
        // Half of the motions start in the list, and the others can enter through scripted adds.
        for (int i = 0; i < script.motions; i += 2) {
            add(i);
        }
    }

    // The returned log holds a mark for each walk, the visits and completions in order, and
    // finally what is left in the list, so two lists agree only if their logs match line by line.
    std::vector<std::string> run() {
        for (int w = 0; w < script_.walks; ++w) {
            log_.push_back("walk");
            walk();
            for (const auto& [action, other] : script_.between[static_cast<std::size_t>(w)]) {
                act(action, other);
            }
        }
        log_.push_back("left:");
        for (const MotionPtr& motion : list_.motions()) {
            log_.push_back(std::to_string(indexOf(motion.get())));
        }
        return log_;
    }

private:
    MotionPtr make(int i) {
        auto motion = std::make_shared<game::DelayMotion>();
        motion->setDuration(script_.durations[static_cast<std::size_t>(i)]);
        const int key = script_.keyOf[static_cast<std::size_t>(i)];
        if (key >= 0) {
            motion->setObject(&targets_[static_cast<std::size_t>(key)]);
        }
        // The callbacks capture this, so a world must stay where it was built.
        motion->setOnUpdate([this, i] { visit(i); });
        motion->setOnComplete([this, i] { log_.push_back("done " + std::to_string(i)); });
        return motion;
    }
    void visit(int i) {
        log_.push_back(std::to_string(i));
        int& visits = visits_[static_cast<std::size_t>(i)];
        const auto& plan = script_.actions[static_cast<std::size_t>(i)];
        // The plan wraps round when a motion is visited more often than it has entries.
        const auto [action, other] = plan[static_cast<std::size_t>(visits) % plan.size()];
        ++visits;
        act(action, other);
    }
    void act(Action action, int other) {
        const MotionPtr& motion = motions_[static_cast<std::size_t>(other)];
        switch (action) {
        case Action::None:
            return;
        case Action::Remove:
            list_.remove(motion.get());
            return;
        case Action::Add:
            // Destroyed motions are not put back into either list.
            if (!motion->getIsDestroyed()) {
                add(other);
            }
            return;
        case Action::RemoveTarget: {
            // A motion without a shared key is its own key, so the motion itself is passed as the
            // target.
            const int key = script_.keyOf[static_cast<std::size_t>(other)];
            list_.removeTarget(key >= 0 ? MotionKey(&targets_[static_cast<std::size_t>(key)])
                                        : MotionKey(motion));
            return;
        }
        case Action::Destroy:
            // The entry stays in the list until a walk reaches it and drops it.
            motion->destroy();
            return;
        case Action::AddKeyed: {
            // A motion of the same key as `other`, which it replaces.
            const int key = script_.keyOf[static_cast<std::size_t>(other)];
            if (key >= 0) {
                auto replacement = std::make_shared<game::DelayMotion>();
                replacement->setDuration(0.2);
                replacement->setObject(&targets_[static_cast<std::size_t>(key)]);
                replacement->setOnUpdate([this] { log_.push_back("r"); });
                // The world keeps the replacement alive after the list lets go of it.
                extras_.push_back(replacement);
                list_.add(replacement);
            }
            return;
        }
        case Action::RemoveAll:
            // Then one goes in again, which the walk may still reach.
            list_.removeAll();
            if (!motion->getIsDestroyed()) {
                add(other);
            }
            return;
        }
    }
    void add(int i) { list_.add(motions_[static_cast<std::size_t>(i)]); }
    void walk() { list_.walk(0.1); }
    int indexOf(const IMotion* motion) const {
        for (std::size_t i = 0; i < motions_.size(); ++i) {
            if (motions_[i].get() == motion) {
                return static_cast<int>(i);
            }
        }
        // Keyed replacements are not among the numbered motions, so they appear as -1 in the final
        // part of the log.
        return -1;
    }

    const Script& script_;
    std::vector<int> targets_;
    std::vector<MotionPtr> motions_;
    std::vector<MotionPtr> extras_;
    std::vector<int> visits_;
    std::vector<std::string> log_;
    // Declared last and so destroyed first, while the motions, targets and log its callbacks refer
    // to still exist.
    List list_;
};

// The real list behind the array's interface.
class RealList {
public:
    void add(MotionPtr motion) { list_.addObject(std::move(motion)); }
    void remove(const IMotion* motion) { list_.removeObject(motion); }
    void removeTarget(MotionKey target) { list_.removeMotionObject(target); }
    void removeAll() { list_.removeAll(); }
    void walk(double seconds) { list_.advanceTime(seconds); }
    std::vector<MotionPtr> motions() const { return list_.motions(); }

private:
    game::MotionList list_;
};

TEST(MotionListModel, WalksLikeTheArrayUnderScriptedCallbacks) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const Script script = makeScript(seed);
        // Each world builds its own motions and targets. Sharing them would let the first run
        // change the state the second starts from.
        const std::vector<std::string> expected = World<ArrayList>(script).run();
        const std::vector<std::string> actual = World<RealList>(script).run();
        ASSERT_EQ(actual, expected) << "seed " << seed;
    }
}

} // namespace
