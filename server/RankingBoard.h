#pragma once
// The ranking in memory, in ranking order. The store keeps the rows; the board answers reads. The text of the top
// rows is written once and shared by every read until a report changes one of those rows.

#include "server/Store.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

class RankingBoard {
public:
    // Rows in any order; every amount normalized.
    explicit RankingBoard(const std::vector<RankRow>& rows = {});

    // Replaces the account's row.
    void put(const RankRow& row);

    struct Top {
        std::shared_ptr<const std::string> elements;  // the data_array elements joined by ",", without brackets
        std::int64_t rowCount = 0;                    // rows on the board, shown or not
    };
    // The first `limit` rows, highest battle point first, equal ones by smaller uid.
    Top top(int limit);

    // One data_array element as the game reads it.
    static std::string elementJson(const RankRow& row);

private:
    struct Entry {
        std::int64_t uid = 0;
        std::string sortKey;
        std::string element;
    };
    struct Order {
        bool operator()(const Entry* a, const Entry* b) const;
    };
    struct Cut {
        std::string sortKey;
        std::int64_t uid = 0;
    };

    // True when a row at this place is among the rows the cached text shows.
    bool shown(const std::string& sortKey, std::int64_t uid) const;
    void putLocked(Entry incoming);

    std::mutex lock_;
    std::map<std::int64_t, Entry> byUid_;
    std::set<const Entry*, Order> ordered_;

    std::shared_ptr<const std::string> cached_;
    int cachedLimit_ = -1;
    std::optional<Cut> cachedLast_;  // the last row shown when the limit was reached; none: every row is shown
};

}  // namespace server
