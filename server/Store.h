#pragma once
// The server's own database: accounts, issued tokens (as digests), ranking rows, redeemed gift codes, advert
// watch counts and cloud saves. Writes go through one connection under one lock; reads each borrow a read-only
// connection of their own (WAL), so a read never waits behind a write.

#include "server/Sqlite.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// A token expires once it has gone this long without use; every use starts the time again.
inline constexpr std::int64_t kTokenIdleSeconds = 30 * 24 * 3600;
// A use is written down at most once a minute, so a token may live up to a minute longer than the idle time.
inline constexpr std::int64_t kTokenTouchSeconds = 60;
// An account keeps its most recently used tokens up to this many; a new login drops the least recently used.
inline constexpr int kTokensPerAccount = 8;

struct AccountRow {
    std::int64_t uid = 0;
    std::string salt;
    std::string hash;
    int iterations = 0;
};

// One ranking row. Every amount is a normalized decimal text of any length.
struct RankRow {
    std::int64_t uid = 0;
    std::string level;
    std::string max_damage;
    std::string average_damage;
    std::string kill_monster;
    std::string online_time;
    std::string offline_time;
    std::string total_equip;
    std::string artifact_count;
    std::string coin;
    std::string diamond;
    std::string job;
};

class Store {
public:
    // Opens or creates the database file, bringing an older one up to date. Throws StoreError.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::optional<AccountRow> findAccount(std::string_view account);
    // Adds the account unless the name is already taken; answers the row stored under the name either way.
    AccountRow addAccount(std::string_view account, std::string_view salt, std::string_view hash, int iterations,
                          std::int64_t now);

    // Records a new token; drops every expired token and the account's least recently used ones beyond
    // kTokensPerAccount.
    void addToken(std::string_view tokenDigest, std::int64_t uid, std::int64_t now);
    // The account of a live token, counting this as a use; an expired token is dropped and answers nullopt.
    std::optional<std::int64_t> uidForToken(std::string_view tokenDigest, std::int64_t now);
    std::int64_t tokenCount(std::int64_t uid);

    // The latest report of an account replaces its row; rows are ordered by `sortKey` (highest first).
    void putRankRow(const RankRow& row, std::string_view sortKey, std::int64_t now);
    struct RankWrite {
        RankRow row;
        std::string sortKey;
    };
    // Several reports in one transaction, in order.
    void putRankRows(const std::vector<RankWrite>& writes, std::int64_t now);
    // Every row, highest first.
    std::vector<RankRow> rankRows();

    // Records the code for the account; true only for the one request that recorded it.
    bool redeem(std::int64_t uid, std::string_view code, std::string_view createTime, std::int64_t now);

    void addAdWatch(std::int64_t uid, int adType);
    std::int64_t adWatchCount(std::int64_t uid);

    void putCloudSave(std::int64_t uid, std::string_view content, std::int64_t now);
    std::optional<std::string> cloudSave(std::int64_t uid);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
