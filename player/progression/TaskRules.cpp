/*
 * Moves task and honour entries from in progress to reached to claimed. Both kinds share the same
 * templates: a progress event selects the master rows of its finish type, creates the entries not
 * yet held, and advances each towards its row's goal. The claim functions accept only reached
 * entries, mark them claimed and then request a save.
 */
#include "player/progression/TaskRules.h"

#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/modules/DropModule.h"

namespace {

// Claimable and claimed entries ignore further events.
constexpr int32_t kInProgress = 0;
constexpr int32_t kReached = 1;
constexpr int32_t kClaimed = 2;

// Types from coin to advertise add the value, while level and tower replace the progress with it,
// so a lower report lowers it. Progress is capped at the goal: with a goal of 100, 95 plus 10
// becomes 100 and the entry is reached.
template <class Entry>
void advance(Entry& entry, int32_t type, const BigInteger& value, int64_t goal) {
    if (entry.state != kInProgress) return;
    if (type >= TaskType::coin && type <= TaskType::advertise)
        entry.progress += value;
    else if (type == TaskType::level || type == TaskType::tower)
        entry.progress = value;
    else
        return;
    const BigInteger target(goal);
    if (entry.progress >= target) {
        entry.state = kReached;
        entry.progress = target;
    }
}

template <class Entry, class Rows>
void applyProgress(OrderedMap<int32_t, Entry>& entries, const Rows& rows, int32_t type, const BigInteger& value) {
    for (const auto& row : rows) {
        const auto& mst = *row.second;
        Entry* entry = entries.find(mst.id);
        // A new entry starts at zero and then goes through advance like any other, so the event
        // that creates it already counts.
        if (!entry) entry = &entries.set(mst.id, Entry::Create(mst.id, type, BigInteger(0), kInProgress));
        advance(*entry, type, value, mst.param.longParam1);
    }
}

}  // namespace

void applyTaskProgress(PlyPlayer& player, int32_t type, const BigInteger& value) {
    applyProgress(player.task_array, MasterManager::Instance().getTaskArrayByFinishType(type), type, value);
}

void applyHonorProgress(PlyPlayer& player, int32_t type, const BigInteger& value) {
    applyProgress(player.honor_array, MasterManager::Instance().getHonorArrayByFinishType(type), type, value);
}

bool getTaskReward(PlyPlayer& player, int32_t id) {
    const MstTask* row = MasterManager::Instance().getTask(id);
    if (!row) return false;
    const PlyTask* entry = player.task_array.find(id);
    // Only the reached state passes, so a second claim of the same id returns false and grants
    // nothing.
    if (!entry || entry->state != kReached) return false;
    // Mark first: the reward's own progress reports may add entries while it is granted.
    player.task_array.find(id)->state = kClaimed;
    DropModule::doDrop(player, row->rewardArray, nullptr, false);
    // Requested after the drop, when the claimed mark and the granted reward are both in place.
    PlayerOutlets::get().requestSave();
    return true;
}

// Nothing is dropped here; the claimed state is the only change.
bool getHonorReward(PlyPlayer& player, int32_t id) {
    if (!MasterManager::Instance().getHonor(id)) return false;
    PlyHonor* entry = player.honor_array.find(id);
    if (!entry || entry->state != kReached) return false;
    entry->state = kClaimed;
    PlayerOutlets::get().requestSave();
    return true;
}

bool upgradeMonsterRecord(PlyPlayer& player, int32_t id) { return getTaskReward(player, id); }
