#include "animation/motion/MotionList.hpp"

#include <algorithm>
#include <utility>

namespace game {

MotionList::MotionList(int fps) : deltaTime(1.0 / fps) {
    // Lists grow to their busiest frame once and then keep their storage.
    slots_.reserve(64);
}

MotionList::~MotionList() = default;

void MotionList::update() {
    if (count_ == 0 || isPaused_) {
        return;
    }
    advanceTime(deltaTime * frameSpeed);
}

void MotionList::advanceTime(double seconds) {
    if (walking_ || destroyed_ || count_ == 0) {
        return;
    }
    walking_ = true;
    removedBelow_ = 0;
    walked_ = slots_.size();
    cursor_ = static_cast<std::ptrdiff_t>(slots_.size()) - 1;
    while (!destroyed_ && catchUpRemovalsBelow()) {
        const auto first = static_cast<std::ptrdiff_t>(first_);
        while (cursor_ >= first && !slots_[static_cast<std::size_t>(cursor_)].motion) {
            --cursor_;
        }
        if (cursor_ < first) {
            break;
        }
        step(static_cast<std::size_t>(cursor_), seconds);
    }
    finishWalk();
}

void MotionList::step(std::size_t position, double seconds) {
    // Nothing the list lets go of during a walk is released before the step that let go of
    // it returns, so the motion outlives its own step without a reference of the walk's.
    IMotion* const motion = slots_[position].motion.get();
    Motion* const base = slots_[position].base;
    const std::uint64_t epoch = epoch_;
    if (base != nullptr ? base->getIsDestroyed() : motion->getIsDestroyed()) {
        takeOut(slots_[position].id);
    } else {
        if (base != nullptr) {
            base->advanceTime(seconds);
        } else {
            motion->advanceTime(seconds);
        }
        if (epoch == epoch_ &&
            (base != nullptr ? base->getIsComplete() : motion->getIsComplete())) {
            // Where it was stepped, unless a callback has moved it since.
            const Id id =
                slots_[position].motion.get() == motion ? slots_[position].id : index_.find(motion);
            if (id != MotionIndex::NONE) {
                takeOut(id);
            }
        }
    }
    if (epoch == epoch_) {
        Slot& slot = slots_[position];
        if (slot.motion.get() == motion) {
            const void* target = motion->getObject().get();
            if (target != slot.target) {
                index_.refile(slot.id, target);
                slot.target = target;
            }
            if (position + 1 != walked_) {
                moveSlot(position, walked_ - 1);
            }
            --walked_;
        }
        cursor_ = static_cast<std::ptrdiff_t>(position) - 1;
    }
    // Else removeAll or destroy has emptied the list and reset the walk.
    if (!released_.empty()) {
        letGoOfReleased();
    }
}

void MotionList::letGoOfReleased() {
    // Their release may run code that releases more.
    while (!released_.empty()) {
        releasing_.swap(released_);
        releasing_.clear();
    }
}

bool MotionList::catchUpRemovalsBelow() {
    // Each removal below the walk's position lowers the positions above it by one, so the
    // walk's next position holds one entry more from those it has passed: the lowest of
    // them goes back in front of the walk.
    while (removedBelow_ > 0) {
        while (walked_ < slots_.size() && !slots_[walked_].motion) {
            ++walked_;
        }
        if (walked_ == slots_.size()) {
            return false; // the next position lies beyond the shortened list
        }
        const auto to = static_cast<std::size_t>(cursor_ + 1);
        if (to != walked_) {
            moveSlot(walked_, to);
        }
        cursor_ = static_cast<std::ptrdiff_t>(to);
        ++walked_;
        --removedBelow_;
    }
    return true;
}

void MotionList::finishWalk() {
    // A walk that ended early leaves the entries it did not reach below the gap.
    std::size_t to = walked_;
    for (auto position = cursor_; position >= static_cast<std::ptrdiff_t>(first_); --position) {
        const auto from = static_cast<std::size_t>(position);
        if (slots_[from].motion) {
            moveSlot(from, --to);
        }
    }
    first_ = std::min(to, slots_.size());
    cursor_ = -1;
    walking_ = false;
    trimEnds();
    compactIfSparse();
    letGoOfReleased();
}

void MotionList::addObject(MotionPtr motion) {
    if (!motion || destroyed_) {
        return;
    }
    const IMotion* raw = motion.get();
    Motion* const base = dynamic_cast<Motion*>(motion.get());
    const void* target = motion->getObject().get();
    // Held until all are out, then let go before the new one goes in.
    std::vector<std::pair<std::size_t, MotionPtr>> replaced;
    const MotionIndex::Place place = index_.place(raw, base, target);
    if (place.existing != MotionIndex::NONE) {
        replaced.emplace_back(slotOfId_[place.existing], slots_[slotOfId_[place.existing]].motion);
    }
    index_.forEachFrom(place.firstUnderTarget, [&](Id id) {
        const MotionPtr& entry = slots_[slotOfId_[id]].motion;
        if (entry.get() != raw && entry->collidesWith(*motion)) {
            replaced.emplace_back(slotOfId_[id], entry);
        }
    });
    if (!replaced.empty()) {
        // From the last entry to the first.
        std::sort(replaced.begin(), replaced.end(),
                  [](const auto& left, const auto& right) { return left.first > right.first; });
        for (const auto& [position, entry] : replaced) {
            if (const Id id = index_.find(entry.get()); id != MotionIndex::NONE) {
                takeOut(id);
            }
        }
        replaced.clear();
        if (destroyed_) {
            return;
        }
    }
    motion->reset();
    const Id id = index_.insertAt(place);
    if (slotOfId_.size() < index_.idLimit()) {
        slotOfId_.resize(index_.idLimit());
    }
    slotOfId_[id] = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(Slot{std::move(motion), base, target, id});
    ++count_;
}

MotionPtr MotionList::takeOut(Id id) {
    const std::size_t position = slotOfId_[id];
    MotionPtr motion = std::move(slots_[position].motion);
    slots_[position].motion = nullptr;
    index_.erase(id, motion.get());
    --count_;
    if (!walking_) {
        trimEnds();
        compactIfSparse();
        return motion;
    }
    if (static_cast<std::ptrdiff_t>(position) < cursor_) {
        ++removedBelow_;
    }
    released_.push_back(std::move(motion));
    return nullptr;
}

void MotionList::moveSlot(std::size_t from, std::size_t to) {
    if (from == to) {
        return;
    }
    slots_[to] = std::move(slots_[from]);
    slots_[from].motion = nullptr;
    slotOfId_[slots_[to].id] = static_cast<std::uint32_t>(to);
}

void MotionList::removeObject(const IMotion* motion) {
    if (motion == nullptr) {
        return;
    }
    if (const Id id = index_.find(motion); id != MotionIndex::NONE) {
        const MotionPtr gone = takeOut(id);
    }
}

void MotionList::removeMotionObject(MotionKey target) {
    std::vector<std::pair<std::size_t, Id>> matching;
    index_.forEachUnder(target.get(), [&](Id id) {
        if (slots_[slotOfId_[id]].motion->getObject() == target) {
            matching.emplace_back(slotOfId_[id], id);
        }
    });
    if (matching.empty()) {
        return;
    }
    std::sort(matching.begin(), matching.end(),
              [](const auto& left, const auto& right) { return left.first > right.first; });
    // Let go together once the list is consistent: releasing one may remove others.
    std::vector<MotionPtr> gone;
    gone.reserve(matching.size());
    for (const auto& [position, id] : matching) {
        gone.push_back(takeOut(id));
    }
}

void MotionList::removeAll() {
    if (walking_) {
        // As removals one by one would: each below the walk's position counts.
        for (auto position = static_cast<std::ptrdiff_t>(first_); position < cursor_; ++position) {
            if (slots_[static_cast<std::size_t>(position)].motion) {
                ++removedBelow_;
            }
        }
    }
    // Moved out first: releasing a motion may run code that touches this list.
    std::vector<Slot> dropped;
    clearStorage(dropped);
    if (walking_) {
        for (Slot& slot : dropped) {
            if (slot.motion) {
                released_.push_back(std::move(slot.motion));
            }
        }
    }
}

void MotionList::clearStorage(std::vector<Slot>& dropped) {
    dropped.swap(slots_);
    slots_.reserve(dropped.capacity());
    first_ = 0;
    count_ = 0;
    index_.clear();
    slotOfId_.clear();
    ++epoch_;
    if (walking_) {
        cursor_ = -1;
        walked_ = 0;
    }
}

std::vector<MotionPtr> MotionList::motions() const {
    std::vector<MotionPtr> live;
    live.reserve(static_cast<std::size_t>(count_));
    for (std::size_t position = first_; position < slots_.size(); ++position) {
        if (slots_[position].motion) {
            live.push_back(slots_[position].motion);
        }
    }
    return live;
}

void MotionList::trimEnds() {
    while (!slots_.empty() && !slots_.back().motion) {
        slots_.pop_back();
    }
    while (first_ < slots_.size() && !slots_[first_].motion) {
        ++first_;
    }
    if (first_ >= slots_.size()) {
        slots_.clear();
        first_ = 0;
    }
}

void MotionList::compactIfSparse() {
    // Every empty slot was made by one removal, so compacting when they outnumber the
    // motions costs O(1) per removal.
    const std::size_t empty = slots_.size() - static_cast<std::size_t>(count_);
    if (empty <= static_cast<std::size_t>(count_) + 32) {
        return;
    }
    std::size_t to = 0;
    for (std::size_t position = first_; position < slots_.size(); ++position) {
        if (slots_[position].motion) {
            if (position != to) {
                moveSlot(position, to);
            }
            ++to;
        }
    }
    slots_.resize(to);
    first_ = 0;
}

void MotionList::destroy() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    std::vector<Slot> entries;
    clearStorage(entries);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->motion) {
            entry->motion->destroy();
        }
    }
    if (walking_) {
        for (Slot& slot : entries) {
            if (slot.motion) {
                released_.push_back(std::move(slot.motion));
            }
        }
    }
}

} // namespace game
