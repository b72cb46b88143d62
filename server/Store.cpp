#include "server/Store.h"

#include "server/Decimal.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace server {

namespace {

constexpr std::int64_t kSchemaVersion = 2;

const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    uid INTEGER PRIMARY KEY AUTOINCREMENT,
    account TEXT NOT NULL UNIQUE,
    salt BLOB NOT NULL,
    hash BLOB NOT NULL,
    iterations INTEGER NOT NULL,
    created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS tokens (
    digest TEXT PRIMARY KEY,
    uid INTEGER NOT NULL REFERENCES accounts(uid),
    issued INTEGER NOT NULL,
    last_used INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS rank_rows (
    uid INTEGER PRIMARY KEY REFERENCES accounts(uid),
    level TEXT NOT NULL,
    max_damage TEXT NOT NULL,
    average_damage TEXT NOT NULL,
    kill_monster TEXT NOT NULL,
    online_time TEXT NOT NULL,
    offline_time TEXT NOT NULL,
    total_equip TEXT NOT NULL,
    artifact_count TEXT NOT NULL,
    coin TEXT NOT NULL,
    diamond TEXT NOT NULL,
    job TEXT NOT NULL,
    sort_key TEXT NOT NULL,
    updated INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS rank_rows_order ON rank_rows(sort_key DESC, uid ASC);
CREATE TABLE IF NOT EXISTS redeemed_codes (
    uid INTEGER NOT NULL REFERENCES accounts(uid),
    code TEXT NOT NULL,
    create_time TEXT NOT NULL,
    redeemed INTEGER NOT NULL,
    UNIQUE (uid, code)
);
CREATE TABLE IF NOT EXISTS ad_watches (
    uid INTEGER NOT NULL REFERENCES accounts(uid),
    ad_type INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (uid, ad_type)
);
CREATE TABLE IF NOT EXISTS cloud_saves (
    uid INTEGER PRIMARY KEY REFERENCES accounts(uid),
    content TEXT NOT NULL,
    updated INTEGER NOT NULL
);
)sql";

// Version 1 kept tokens forever and ordered amounts of up to 9,999 digits.
const char* const kFromVersion1 = R"sql(
ALTER TABLE tokens ADD COLUMN last_used INTEGER NOT NULL DEFAULT 0;
UPDATE tokens SET last_used = issued;
)sql";

const char* const kTokenIndexes = R"sql(
CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens(uid, last_used);
CREATE INDEX IF NOT EXISTS tokens_by_use ON tokens(last_used);
)sql";

const char* const kUserVersion = "PRAGMA user_version";
const char* const kSetUserVersion = "PRAGMA user_version = 2";
const char* const kBegin = "BEGIN IMMEDIATE";
const char* const kCommit = "COMMIT";
const char* const kRollback = "ROLLBACK";
const char* const kFindAccount = "SELECT uid, salt, hash, iterations FROM accounts WHERE account = ?";
const char* const kAddAccount =
    "INSERT INTO accounts(account, salt, hash, iterations, created) VALUES(?, ?, ?, ?, ?) "
    "ON CONFLICT(account) DO NOTHING";
const char* const kAddToken = "INSERT INTO tokens(digest, uid, issued, last_used) VALUES(?, ?, ?, ?)";
const char* const kDropExpiredTokens = "DELETE FROM tokens WHERE last_used < ? RETURNING digest";
const char* const kDropSurplusTokens =
    "DELETE FROM tokens WHERE uid = ? AND rowid NOT IN "
    "(SELECT rowid FROM tokens WHERE uid = ? ORDER BY last_used DESC, rowid DESC LIMIT ?) RETURNING digest";
const char* const kFindToken = "SELECT uid, last_used FROM tokens WHERE digest = ?";
const char* const kTouchToken = "UPDATE tokens SET last_used = ? WHERE digest = ?";
const char* const kDropToken = "DELETE FROM tokens WHERE digest = ?";
const char* const kCountTokens = "SELECT count(*) FROM tokens WHERE uid = ?";
const char* const kPutRank =
    "INSERT INTO rank_rows(uid, level, max_damage, average_damage, kill_monster, online_time, "
    "offline_time, total_equip, artifact_count, coin, diamond, job, sort_key, updated) "
    "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(uid) DO UPDATE SET "
    "level = excluded.level, max_damage = excluded.max_damage, "
    "average_damage = excluded.average_damage, kill_monster = excluded.kill_monster, "
    "online_time = excluded.online_time, offline_time = excluded.offline_time, "
    "total_equip = excluded.total_equip, artifact_count = excluded.artifact_count, "
    "coin = excluded.coin, diamond = excluded.diamond, job = excluded.job, "
    "sort_key = excluded.sort_key, updated = excluded.updated";
const char* const kRankRows =
    "SELECT uid, level, max_damage, average_damage, kill_monster, online_time, offline_time, "
    "total_equip, artifact_count, coin, diamond, job FROM rank_rows ORDER BY sort_key DESC, uid ASC";
const char* const kRankAmounts = "SELECT uid, average_damage FROM rank_rows";
const char* const kSetSortKey = "UPDATE rank_rows SET sort_key = ? WHERE uid = ?";
const char* const kRedeem =
    "INSERT INTO redeemed_codes(uid, code, create_time, redeemed) VALUES(?, ?, ?, ?) "
    "ON CONFLICT(uid, code) DO NOTHING";
const char* const kAddAdWatch =
    "INSERT INTO ad_watches(uid, ad_type, count) VALUES(?, ?, 1) "
    "ON CONFLICT(uid, ad_type) DO UPDATE SET count = count + 1";
const char* const kAdWatchCount = "SELECT coalesce(sum(count), 0) FROM ad_watches WHERE uid = ?";
const char* const kPutSave =
    "INSERT INTO cloud_saves(uid, content, updated) VALUES(?, ?, ?) "
    "ON CONFLICT(uid) DO UPDATE SET content = excluded.content, updated = excluded.updated";
const char* const kGetSave = "SELECT content FROM cloud_saves WHERE uid = ?";

constexpr std::chrono::milliseconds kCheckpointDelay{500};

// Tokens kept in memory at most; beyond, the memory is emptied and fills again with the tokens in use.
constexpr std::size_t kCachedTokensMax = 1 << 16;

AccountRow accountRow(Statement& st) {
    return {st.integer(0), st.text(1), st.text(2), static_cast<int>(st.integer(3))};
}

// Runs `body` inside one write transaction, rolling back when it throws.
template <typename Body>
auto transaction(Connection& db, Body&& body) {
    db.statement(kBegin).start().run();
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            db.statement(kCommit).start().run();
        } else {
            auto result = body();
            db.statement(kCommit).start().run();
            return result;
        }
    } catch (...) {
        try {
            db.statement(kRollback).start().run();
        } catch (...) {
        }
        throw;
    }
}

}  // namespace

struct Store::Impl {
    std::filesystem::path file;
    std::mutex writeLock;
    std::unique_ptr<Connection> writer;

    // The write-ahead log is copied into the database by a thread of its own, shortly after writes, rather than
    // by whichever write fills it: the copy waits for the disk, and writes must not wait with it.
    std::unique_ptr<Connection> checkpointer;
    std::thread checkpointThread;
    std::mutex checkpointLock;
    std::condition_variable checkpointWake;
    bool logWritten = false;
    bool closing = false;

    // Holds the write lock for one write, then wakes the checkpoint thread.
    class Writing {
    public:
        explicit Writing(Impl& impl) : impl_(impl), guard_(impl.writeLock) {}
        ~Writing() { impl_.wroteToLog(); }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;
        Connection& db() { return *impl_.writer; }

    private:
        Impl& impl_;
        std::lock_guard<std::mutex> guard_;
    };

    void wroteToLog() {
        std::lock_guard guard(checkpointLock);
        if (!logWritten) {
            logWritten = true;
            checkpointWake.notify_one();
        }
    }

    void checkpointLoop() {
        std::unique_lock guard(checkpointLock);
        for (;;) {
            checkpointWake.wait(guard, [this] { return closing || logWritten; });
            if (closing) return;
            // Let the writes of the moment gather first.
            checkpointWake.wait_for(guard, kCheckpointDelay, [this] { return closing; });
            logWritten = false;
            guard.unlock();
            sqlite3_wal_checkpoint_v2(checkpointer->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            guard.lock();
        }
    }

    void stopCheckpoints() {
        {
            std::lock_guard guard(checkpointLock);
            closing = true;
        }
        checkpointWake.notify_one();
        if (checkpointThread.joinable()) checkpointThread.join();
    }

    std::mutex readersLock;
    std::vector<std::unique_ptr<Connection>> idleReaders;

    // Tokens seen lately, so that most requests find their account without reading the database. Only this
    // process writes the tokens table, and every drop goes through dropCached, under the write lock.
    struct CachedToken {
        std::int64_t uid = 0;
        std::int64_t lastUsed = 0;
    };
    std::mutex tokensLock;
    std::unordered_map<std::string, CachedToken> cachedTokens;
    std::uint64_t tokenDrops = 0;  // a token read before a drop is not remembered after it

    void remember(const std::string& digest, CachedToken token, std::optional<std::uint64_t> readAtDrops) {
        std::lock_guard guard(tokensLock);
        if (readAtDrops && *readAtDrops != tokenDrops) return;
        if (cachedTokens.size() >= kCachedTokensMax) cachedTokens.clear();
        cachedTokens[digest] = token;
    }

    void dropCached(const std::vector<std::string>& digests) {
        std::lock_guard guard(tokensLock);
        for (const std::string& digest : digests) cachedTokens.erase(digest);
        ++tokenDrops;
    }

    // A read-only connection for one read, handed back when the lease ends. There are never more of them than
    // reads at the same time.
    class Lease {
    public:
        explicit Lease(Impl& impl) : impl_(impl) {
            {
                std::lock_guard guard(impl.readersLock);
                if (!impl.idleReaders.empty()) {
                    connection_ = std::move(impl.idleReaders.back());
                    impl.idleReaders.pop_back();
                }
            }
            if (!connection_) connection_ = std::make_unique<Connection>(impl.file, Connection::Mode::ReadOnly);
        }
        ~Lease() {
            std::lock_guard guard(impl_.readersLock);
            impl_.idleReaders.push_back(std::move(connection_));
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection* operator->() const { return connection_.get(); }

    private:
        Impl& impl_;
        std::unique_ptr<Connection> connection_;
    };

    void upgrade() {
        Connection& db = *writer;
        Statement& version = db.statement(kUserVersion).start();
        std::int64_t found = version.step() ? version.integer(0) : 0;
        version.start();
        if (found > kSchemaVersion) throw StoreError("the database was made by a newer server");
        if (found == kSchemaVersion) return;
        transaction(db, [&] {
            if (found == 1) {
                db.exec(kFromVersion1);
                resortRankRows(db);
            }
            db.exec(kSchema);
            db.exec(kTokenIndexes);
            db.statement(kSetUserVersion).start().run();
        });
    }

    static void resortRankRows(Connection& db) {
        std::vector<std::pair<std::int64_t, std::string>> amounts;
        Statement& st = db.statement(kRankAmounts).start();
        while (st.step()) amounts.emplace_back(st.integer(0), st.text(1));
        for (const auto& [uid, amount] : amounts) {
            db.statement(kSetSortKey).start().bind(decimalSortKey(amount)).bind(uid).run();
        }
    }
};

Store::Store(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    impl_->file = file;
    impl_->writer = std::make_unique<Connection>(file, Connection::Mode::ReadWrite);
    // WAL lets the read connections read while a write goes on. synchronous NORMAL: a committed write survives a
    // killed server; a power loss may take back the last commits, never tear the file. That is enough for
    // rankings and tokens, and keeps the disk's sync out of every request (only checkpoints sync).
    impl_->writer->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
    impl_->upgrade();
    impl_->writer->exec("PRAGMA wal_autocheckpoint = 0;");
    impl_->checkpointer = std::make_unique<Connection>(file, Connection::Mode::ReadWrite);
    impl_->checkpointThread = std::thread([impl = impl_.get()] { impl->checkpointLoop(); });
}

Store::~Store() { impl_->stopCheckpoints(); }

std::optional<AccountRow> Store::findAccount(std::string_view account) {
    Impl::Lease db(*impl_);
    Statement& st = db->statement(kFindAccount).start().bind(account);
    if (!st.step()) return std::nullopt;
    AccountRow row = accountRow(st);
    st.start();
    return row;
}

AccountRow Store::addAccount(std::string_view account, std::string_view salt, std::string_view hash,
                             int iterations, std::int64_t now) {
    Impl::Writing writing(*impl_);
    Connection& db = writing.db();
    return transaction(db, [&] {
        db.statement(kAddAccount).start().bind(account).bindBlob(salt).bindBlob(hash).bind(std::int64_t{iterations})
            .bind(now).run();
        Statement& st = db.statement(kFindAccount).start().bind(account);
        if (!st.step()) throw StoreError("account row missing after insert");
        AccountRow row = accountRow(st);
        st.start();
        return row;
    });
}

void Store::addToken(std::string_view tokenDigest, std::int64_t uid, std::int64_t now) {
    Impl::Writing writing(*impl_);
    Connection& db = writing.db();
    std::vector<std::string> dropped;
    auto collect = [&](Statement& st) {
        while (st.step()) dropped.push_back(st.text(0));
    };
    transaction(db, [&] {
        collect(db.statement(kDropExpiredTokens).start().bind(now - kTokenIdleSeconds - kTokenTouchSeconds));
        db.statement(kAddToken).start().bind(tokenDigest).bind(uid).bind(now).bind(now).run();
        collect(db.statement(kDropSurplusTokens).start().bind(uid).bind(uid).bind(std::int64_t{kTokensPerAccount}));
    });
    impl_->dropCached(dropped);
}

std::optional<std::int64_t> Store::uidForToken(std::string_view tokenDigest, std::int64_t now) {
    const std::string digest(tokenDigest);
    std::optional<Impl::CachedToken> found;
    std::uint64_t readAtDrops = 0;
    {
        std::lock_guard guard(impl_->tokensLock);
        if (auto it = impl_->cachedTokens.find(digest); it != impl_->cachedTokens.end()) found = it->second;
        readAtDrops = impl_->tokenDrops;
    }
    if (!found) {
        Impl::Lease db(*impl_);
        Statement& st = db->statement(kFindToken).start().bind(tokenDigest);
        if (!st.step()) return std::nullopt;
        found = Impl::CachedToken{st.integer(0), st.integer(1)};
        st.start();
    }
    if (now - found->lastUsed < kTokenTouchSeconds) {
        impl_->remember(digest, *found, readAtDrops);
        return found->uid;
    }

    // Once a minute at most: read the token again under the write lock, then drop it or write down the use.
    Impl::Writing writing(*impl_);
    Connection& db = writing.db();
    Statement& st = db.statement(kFindToken).start().bind(tokenDigest);
    if (!st.step()) {
        impl_->dropCached({digest});
        return std::nullopt;
    }
    Impl::CachedToken token{st.integer(0), st.integer(1)};
    st.start();
    if (token.lastUsed < now - kTokenIdleSeconds - kTokenTouchSeconds) {
        db.statement(kDropToken).start().bind(tokenDigest).run();
        impl_->dropCached({digest});
        return std::nullopt;
    }
    if (now - token.lastUsed >= kTokenTouchSeconds) {
        db.statement(kTouchToken).start().bind(now).bind(tokenDigest).run();
        token.lastUsed = now;
    }
    impl_->remember(digest, token, std::nullopt);
    return token.uid;
}

std::int64_t Store::tokenCount(std::int64_t uid) {
    Impl::Lease db(*impl_);
    Statement& st = db->statement(kCountTokens).start().bind(uid);
    std::int64_t count = st.step() ? st.integer(0) : 0;
    st.start();
    return count;
}

namespace {

void bindRankRow(Connection& db, const RankRow& row, std::string_view sortKey, std::int64_t now) {
    db.statement(kPutRank)
        .start()
        .bind(row.uid)
        .bind(row.level)
        .bind(row.max_damage)
        .bind(row.average_damage)
        .bind(row.kill_monster)
        .bind(row.online_time)
        .bind(row.offline_time)
        .bind(row.total_equip)
        .bind(row.artifact_count)
        .bind(row.coin)
        .bind(row.diamond)
        .bind(row.job)
        .bind(sortKey)
        .bind(now)
        .run();
}

}  // namespace

void Store::putRankRow(const RankRow& row, std::string_view sortKey, std::int64_t now) {
    Impl::Writing writing(*impl_);
    bindRankRow(writing.db(), row, sortKey, now);
}

void Store::putRankRows(const std::vector<RankWrite>& writes, std::int64_t now) {
    Impl::Writing writing(*impl_);
    Connection& db = writing.db();
    transaction(db, [&] {
        for (const RankWrite& w : writes) bindRankRow(db, w.row, w.sortKey, now);
    });
}

std::vector<RankRow> Store::rankRows() {
    Impl::Lease db(*impl_);
    std::vector<RankRow> rows;
    Statement& st = db->statement(kRankRows).start();
    while (st.step()) {
        RankRow row;
        row.uid = st.integer(0);
        row.level = st.text(1);
        row.max_damage = st.text(2);
        row.average_damage = st.text(3);
        row.kill_monster = st.text(4);
        row.online_time = st.text(5);
        row.offline_time = st.text(6);
        row.total_equip = st.text(7);
        row.artifact_count = st.text(8);
        row.coin = st.text(9);
        row.diamond = st.text(10);
        row.job = st.text(11);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool Store::redeem(std::int64_t uid, std::string_view code, std::string_view createTime, std::int64_t now) {
    Impl::Writing writing(*impl_);
    Connection& db = writing.db();
    return transaction(db, [&] {
        db.statement(kRedeem).start().bind(uid).bind(code).bind(createTime).bind(now).run();
        return db.changes() == 1;
    });
}

void Store::addAdWatch(std::int64_t uid, int adType) {
    Impl::Writing writing(*impl_);
    writing.db().statement(kAddAdWatch).start().bind(uid).bind(std::int64_t{adType}).run();
}

std::int64_t Store::adWatchCount(std::int64_t uid) {
    Impl::Lease db(*impl_);
    Statement& st = db->statement(kAdWatchCount).start().bind(uid);
    std::int64_t count = st.step() ? st.integer(0) : 0;
    st.start();
    return count;
}

void Store::putCloudSave(std::int64_t uid, std::string_view content, std::int64_t now) {
    Impl::Writing writing(*impl_);
    writing.db().statement(kPutSave).start().bind(uid).bind(content).bind(now).run();
}

std::optional<std::string> Store::cloudSave(std::int64_t uid) {
    Impl::Lease db(*impl_);
    Statement& st = db->statement(kGetSave).start().bind(uid);
    if (!st.step()) return std::nullopt;
    std::string content = st.text(0);
    st.start();
    return content;
}

}  // namespace server
