/*
 * Raises an artifact one level per call, paying with its own chips and a shared item, both priced
 * by the level being reached. Payment comes first, then the entry is created or raised, the player
 * recalculated and a save requested.
 */
#include "player/gear/ArtifactRules.h"

#include "core/GameString.h"
#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"
#include "player/modules/PlyPlayerRules.h"

int32_t getArtifactLevel(const PlyPlayer& player) {
    int32_t sum = 0;
    for (const auto& [id, artifact] : player.artifact_array) sum += artifact.level;
    return sum;
}

bool upgradeArtifact(PlyPlayer& player, int32_t id) {
    const MstArtifact* row = MasterManager::Instance().getArtifact(id);
    if (!row) return false;
    // The entry is made only once the artifact is composed: any entry grants the active bonus, so a
    // refused attempt must not leave one behind.
    const PlyArtifact* held = player.artifact_array.find(id);
    const int32_t next = (held ? held->level : 0) + 1;
    // With upgrade_chip 10 and a held level of 2, next is 3 and 30 chips are needed. Both factors
    // become BigInteger before multiplying, so the product cannot overflow int32_t.
    const BigInteger chips = BigInteger(row->upgrade_chip) * BigInteger(next);
    const BigInteger stones = BigInteger(row->cost_item) * BigInteger(next);
    if (getItemCount(player, id) < chips || getItemCount(player, ItemConfigId::artifact_item) < stones) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    if (!gear::take(player, {DropConfigElement(1, id, chips), DropConfigElement(1, ItemConfigId::artifact_item, stones)})) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    // `held` is read-only and null for a new artifact, so the entry is fetched again for writing;
    // a new one starts at level 0 and receives `next` just below.
    PlyArtifact* artifact = player.artifact_array.find(id);
    if (!artifact) artifact = &player.artifact_array.set(id, PlyArtifact::Create(id, 0));
    artifact->level = next;
    player.recalculate(true);
    gear::save();
    return true;
}
