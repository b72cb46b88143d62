// A database written by the first version of the server: its tokens and ranking carry over.

#include "server/Decimal.h"
#include "server/Secrets.h"
#include "server/Store.h"

#include "ServerFixture.h"

#include <sqlite3.h>

namespace servertest {
namespace {

// The first version's tables, as it left them: tokens without a time of use, sort keys with four length digits.
const char* const kVersion1 = R"sql(
CREATE TABLE accounts (uid INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL UNIQUE, salt BLOB NOT NULL,
    hash BLOB NOT NULL, iterations INTEGER NOT NULL, created INTEGER NOT NULL);
CREATE TABLE tokens (digest TEXT PRIMARY KEY, uid INTEGER NOT NULL REFERENCES accounts(uid), issued INTEGER NOT NULL);
CREATE TABLE rank_rows (uid INTEGER PRIMARY KEY REFERENCES accounts(uid), level TEXT NOT NULL,
    max_damage TEXT NOT NULL, average_damage TEXT NOT NULL, kill_monster TEXT NOT NULL, online_time TEXT NOT NULL,
    offline_time TEXT NOT NULL, total_equip TEXT NOT NULL, artifact_count TEXT NOT NULL, coin TEXT NOT NULL,
    diamond TEXT NOT NULL, job TEXT NOT NULL, sort_key TEXT NOT NULL, updated INTEGER NOT NULL);
CREATE INDEX rank_rows_order ON rank_rows(sort_key DESC, uid ASC);
CREATE TABLE redeemed_codes (uid INTEGER NOT NULL REFERENCES accounts(uid), code TEXT NOT NULL,
    create_time TEXT NOT NULL, redeemed INTEGER NOT NULL, UNIQUE (uid, code));
CREATE TABLE ad_watches (uid INTEGER NOT NULL REFERENCES accounts(uid), ad_type INTEGER NOT NULL,
    count INTEGER NOT NULL, PRIMARY KEY (uid, ad_type));
CREATE TABLE cloud_saves (uid INTEGER PRIMARY KEY REFERENCES accounts(uid), content TEXT NOT NULL,
    updated INTEGER NOT NULL);
INSERT INTO accounts VALUES (1, 'old', 'salt', 'hash', 1, 0), (2, 'older', 'salt', 'hash', 1, 0),
    (3, 'oldest', 'salt', 'hash', 1, 0);
INSERT INTO rank_rows VALUES
    (1, '1', '1', '5', '0', '0', '0', '0', '0', '0', '0', '0', 'P00015', 0),
    (2, '1', '1', '123', '0', '0', '0', '0', '0', '0', '0', '0', 'P0003123', 0),
    (3, '1', '1', '-7', '0', '0', '0', '0', '0', '0', '0', '0', 'N99982', 0);
PRAGMA user_version = 1;
)sql";

// ASSERT returns from run alone, so the caller carries on after a failed statement. SQLite leaves
// message null when it has no error text, and streaming a null char pointer is undefined, hence
// the fallback.
void run(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
}

TEST(ServerStoreUpgrade, TokensAndRankingOfTheFirstVersionCarryOver) {
    std::filesystem::path dir = freshFolder();
    const std::string token(64, 'e');
    // A fixed time, handed to uidForToken as the current moment, so the result doesn't depend on
    // the real clock.
    const std::int64_t issued = 1'700'000'000;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "server.db").c_str(), &db), SQLITE_OK);
        run(db, kVersion1);
        // The table holds the digest, not the token, and the lookups below pass the same digest.
        // Values follow the old column order: digest, uid, issued.
        run(db, "INSERT INTO tokens VALUES ('" + server::sha256Hex(token) + "', 1, " + std::to_string(issued) + ")");
        // Closed before Store opens the file, so the upgrade starts with no other connection on
        // it.
        sqlite3_close(db);
    }
    {
        server::Store store(dir / "server.db");
        // A token's last use is taken to be its issue.
        EXPECT_EQ(store.uidForToken(server::sha256Hex(token), issued + 29 * 86400), 1);
        // This is day 60 after issue, but also 31 days after the lookup above. It must fail even
        // if that lookup counted as a use, so the order of the two checks matters.
        EXPECT_EQ(store.uidForToken(server::sha256Hex(token), issued + 29 * 86400 + 31 * 86400), std::nullopt);
        std::vector<std::string> order;
        for (const auto& row : store.rankRows()) order.push_back(row.average_damage);
        // Ordered by number, highest first. Descending text order would put "5" before "123", and
        // insertion order was 5, 123, -7, so neither would pass.
        EXPECT_EQ(order, (std::vector<std::string>{"123", "5", "-7"}));
    }
    {
        // Opened again, nothing more changes; the sort keys are the new ones.
        server::Store store(dir / "server.db");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "server.db").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        // Row 2 was seeded with average_damage 123 and the old key P0003123, so an untouched key
        // would show here.
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT sort_key FROM rank_rows WHERE uid = 2", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        // The expected key comes from decimalSortKey, so the test follows the current format. The
        // text is copied while the statement is alive, as SQLite's pointer dies with it.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), server::decimalSortKey("123"));
        // Finalized before st is reused; sqlite3_close would refuse with a statement still open.
        sqlite3_finalize(st);
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        // The seed script set 1, so 2 shows that the upgrade was recorded in the file.
        EXPECT_EQ(sqlite3_column_int(st, 0), 2);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    // This test doesn't use ServerTest, so no TearDown removes the folder; by now both stores are
    // closed.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace servertest
