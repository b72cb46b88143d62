/*
 * Keeps one entry per uid in a map, and a set of pointers to those entries in ranking order, so a
 * row is found by uid and the top is read off without sorting. A write drops the joined text only
 * if the row was shown or now would be; a read rebuilds it when it is gone or was made for another
 * limit.
 */
#include "server/RankingBoard.h"

#include "server/Decimal.h"

#include <utility>

namespace server {

namespace {

bool comesBefore(const std::string& keyA, std::int64_t uidA, const std::string& keyB, std::int64_t uidB) {
    if (keyA != keyB) return keyA > keyB;
    return uidA < uidB;
}

}  // namespace

bool RankingBoard::Order::operator()(const Entry* a, const Entry* b) const {
    return comesBefore(a->sortKey, a->uid, b->sortKey, b->uid);
}

RankingBoard::RankingBoard(const std::vector<RankRow>& rows) {
    for (const RankRow& row : rows) putLocked({row.uid, decimalSortKey(row.average_damage), elementJson(row)});
}

std::string RankingBoard::elementJson(const RankRow& row) {
    // Written by hand: the list is the one large answer, and every value in it is a plain decimal text.
    std::string out;
    out.reserve(256);
    out += "{\"uid\":\"" + std::to_string(row.uid);
    const std::pair<const char*, const std::string*> columns[] = {
        {"level", &row.level},
        {"max_damage", &row.max_damage},
        {"average_damage", &row.average_damage},
        {"kill_monster", &row.kill_monster},
        {"online_time", &row.online_time},
        {"offline_time", &row.offline_time},
        {"total_equip", &row.total_equip},
        {"artifact_count", &row.artifact_count},
    };
    // Each pass closes the value before it and opens its own: uid 7 and level 3 give
    // {"uid":"7","level":"3 and the last quote is added after the loop.
    for (const auto& [key, value] : columns) {
        out += "\",\"";
        out += key;
        out += "\":\"";
        out += *value;
    }
    out += "\"}";
    return out;
}

bool RankingBoard::shown(const std::string& sortKey, std::int64_t uid) const {
    if (!cached_) return false;
    // The cut row itself counts as shown, since it does not come before itself.
    return !cachedLast_ || !comesBefore(cachedLast_->sortKey, cachedLast_->uid, sortKey, uid);
}

void RankingBoard::putLocked(Entry incoming) {
    auto [it, added] = byUid_.try_emplace(incoming.uid);
    Entry& entry = it->second;
    bool changesShown = shown(incoming.sortKey, incoming.uid);
    if (!added) {
        // The old place counts too: a row that falls out of the top lets another one move up.
        changesShown = changesShown || shown(entry.sortKey, entry.uid);
        // The set compares through the pointer, so the entry must leave it while it still has its
        // old key.
        ordered_.erase(&entry);
    }
    entry = std::move(incoming);
    ordered_.insert(&entry);
    if (changesShown) cached_.reset();
}

void RankingBoard::put(const RankRow& row) {
    Entry incoming{row.uid, decimalSortKey(row.average_damage), elementJson(row)};
    std::lock_guard guard(lock_);
    putLocked(std::move(incoming));
}

RankingBoard::Top RankingBoard::top(int limit) {
    std::lock_guard guard(lock_);
    if (!cached_ || cachedLimit_ != limit) {
        auto text = std::make_shared<std::string>();
        std::size_t count = 0;
        const Entry* last = nullptr;
        for (const Entry* entry : ordered_) {
            if (count == static_cast<std::size_t>(limit)) break;
            if (count > 0) text->push_back(',');
            text->append(entry->element);
            last = entry;
            ++count;
        }
        cachedLast_.reset();
        if (count == static_cast<std::size_t>(limit) && last != nullptr) cachedLast_ = Cut{last->sortKey, last->uid};
        cached_ = std::move(text);
        cachedLimit_ = limit;
    }
    // The row count is read afresh, because a new row below the cut leaves the cached text in
    // place.
    return {cached_, static_cast<std::int64_t>(byUid_.size())};
}

}  // namespace server
