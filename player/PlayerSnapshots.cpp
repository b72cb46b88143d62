#include "player/PlayerSnapshots.h"

#include <utility>

namespace {

// Copies kept for reuse at most. The pool holds no more than were ever out at once: saves asked for once a
// second have one or two out; asked for faster than the disk takes them, one is written, one waits and up
// to eight replaced ones wait for the writer thread to drop them. A request that finds none free makes a
// fresh copy, which costs several times a reused one.
constexpr size_t kKept = 10;

}  // namespace

std::shared_ptr<const PlyPlayer> PlayerSnapshots::copyOf(const PlyPlayer& player) {
    std::unique_ptr<PlyPlayer> copy;
    {
        std::lock_guard lock(mutex_);
        if (!free_.empty()) {
            copy = std::move(free_.back());
            free_.pop_back();
        }
    }
    if (copy) {
        *copy = player;
    } else {
        copy = std::make_unique<PlyPlayer>(player);
    }
    // The deleter holds the pool, so a copy outliving its owner still has somewhere to go.
    return std::shared_ptr<const PlyPlayer>(copy.release(),
                                            [self = shared_from_this()](const PlyPlayer* done) {
                                                self->giveBack(const_cast<PlyPlayer*>(done));
                                            });
}

void PlayerSnapshots::giveBack(PlyPlayer* copy) {
    std::unique_ptr<PlyPlayer> owned(copy);
    std::lock_guard lock(mutex_);
    if (free_.size() < kKept) free_.push_back(std::move(owned));
}
