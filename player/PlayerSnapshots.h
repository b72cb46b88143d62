#pragma once
// Copies of the player record handed to the store's writer thread. A copy that the writer is done with
// comes back here and is assigned over by the next request: assigning into a record of the same shape
// reuses every buffer it holds, where a fresh copy allocates thousands of blocks on the main thread and
// the writer thread freeing them contends with it for the allocator.

#include <memory>
#include <mutex>
#include <vector>

#include "player/PlyPlayer.h"

class PlayerSnapshots : public std::enable_shared_from_this<PlayerSnapshots> {
public:
    static std::shared_ptr<PlayerSnapshots> make() { return std::shared_ptr<PlayerSnapshots>(new PlayerSnapshots); }

    // A copy of the player that may be read on any thread; once its last holder lets go it is kept for reuse.
    std::shared_ptr<const PlyPlayer> copyOf(const PlyPlayer& player);

private:
    PlayerSnapshots() = default;
    void giveBack(PlyPlayer* copy);

    std::mutex mutex_;
    std::vector<std::unique_ptr<PlyPlayer>> free_;
};
