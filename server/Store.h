#pragma once
// The server's own database: accounts, issued tokens (as digests), ranking rows, redeemed gift codes, advert
// watch counts and cloud saves. One connection, used under one lock; every statement binds its values.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
    // Opens or creates the database file. Throws StoreError.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::optional<AccountRow> findAccount(std::string_view account);
    // Adds the account unless the name is already taken; answers the row stored under the name either way.
    AccountRow addAccount(std::string_view account, std::string_view salt, std::string_view hash, int iterations,
                          std::int64_t now);

    void addToken(std::string_view tokenDigest, std::int64_t uid, std::int64_t now);
    std::optional<std::int64_t> uidForToken(std::string_view tokenDigest);

    // The latest report of an account replaces its row; rows are ordered by `sortKey` (highest first).
    void putRankRow(const RankRow& row, std::string_view sortKey, std::int64_t now);
    std::vector<RankRow> topRankRows(int limit);
    std::int64_t rankRowCount();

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
