#include "server/Store.h"

#include <sqlite3.h>

#include <mutex>
#include <type_traits>

namespace server {

namespace {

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
    issued INTEGER NOT NULL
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
PRAGMA user_version = 1;
)sql";

// A prepared statement that is reset before every use.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
            throw StoreError(std::string("database statement failed: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& start() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        next_ = 1;
        return *this;
    }
    Statement& bind(std::string_view text) {
        check(sqlite3_bind_text(stmt_, next_++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& bindBlob(std::string_view bytes) {
        check(sqlite3_bind_blob(stmt_, next_++, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& bind(std::int64_t value) {
        check(sqlite3_bind_int64(stmt_, next_++, value));
        return *this;
    }
    // True while a row is available.
    bool step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw StoreError(std::string("database step failed: ") + sqlite3_errmsg(db_));
    }
    void run() {
        while (step()) {
        }
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string text(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        int size = sqlite3_column_bytes(stmt_, column);
        return data ? std::string(data, static_cast<std::size_t>(size)) : std::string();
    }

private:
    void check(int rc) {
        if (rc != SQLITE_OK) throw StoreError(std::string("database bind failed: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int next_ = 1;
};

void exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw StoreError("database setup failed: " + text);
    }
}

}  // namespace

struct Store::Impl {
    sqlite3* db = nullptr;
    std::mutex lock;
    std::unique_ptr<Statement> findAccount, addAccount, addToken, uidForToken, putRank, topRanks, countRanks,
        begin, commit, rollback, redeem, addAdWatch, adWatchCount, putSave, getSave;

    // Runs `body` inside one write transaction, rolling back when it throws.
    template <typename Body>
    auto transaction(Body&& body) {
        begin->start().run();
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                commit->start().run();
            } else {
                auto result = body();
                commit->start().run();
                return result;
            }
        } catch (...) {
            try {
                rollback->start().run();
            } catch (...) {
            }
            throw;
        }
    }
};

Store::Store(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw StoreError("cannot open the database: " + message);
    }
    impl_->db = db;
    try {
        sqlite3_busy_timeout(db, 5000);
        exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
        exec(db, kSchema);
        auto& s = *impl_;
        s.findAccount = std::make_unique<Statement>(
            db, "SELECT uid, salt, hash, iterations FROM accounts WHERE account = ?");
        s.addAccount = std::make_unique<Statement>(
            db, "INSERT INTO accounts(account, salt, hash, iterations, created) VALUES(?, ?, ?, ?, ?) "
                "ON CONFLICT(account) DO NOTHING");
        s.addToken = std::make_unique<Statement>(db, "INSERT INTO tokens(digest, uid, issued) VALUES(?, ?, ?)");
        s.uidForToken = std::make_unique<Statement>(db, "SELECT uid FROM tokens WHERE digest = ?");
        s.putRank = std::make_unique<Statement>(
            db, "INSERT INTO rank_rows(uid, level, max_damage, average_damage, kill_monster, online_time, "
                "offline_time, total_equip, artifact_count, coin, diamond, job, sort_key, updated) "
                "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(uid) DO UPDATE SET "
                "level = excluded.level, max_damage = excluded.max_damage, "
                "average_damage = excluded.average_damage, kill_monster = excluded.kill_monster, "
                "online_time = excluded.online_time, offline_time = excluded.offline_time, "
                "total_equip = excluded.total_equip, artifact_count = excluded.artifact_count, "
                "coin = excluded.coin, diamond = excluded.diamond, job = excluded.job, "
                "sort_key = excluded.sort_key, updated = excluded.updated");
        s.topRanks = std::make_unique<Statement>(
            db, "SELECT uid, level, max_damage, average_damage, kill_monster, online_time, offline_time, "
                "total_equip, artifact_count, coin, diamond, job FROM rank_rows "
                "ORDER BY sort_key DESC, uid ASC LIMIT ?");
        s.countRanks = std::make_unique<Statement>(db, "SELECT count(*) FROM rank_rows");
        s.begin = std::make_unique<Statement>(db, "BEGIN IMMEDIATE");
        s.commit = std::make_unique<Statement>(db, "COMMIT");
        s.rollback = std::make_unique<Statement>(db, "ROLLBACK");
        s.redeem = std::make_unique<Statement>(
            db, "INSERT INTO redeemed_codes(uid, code, create_time, redeemed) VALUES(?, ?, ?, ?) "
                "ON CONFLICT(uid, code) DO NOTHING");
        s.addAdWatch = std::make_unique<Statement>(
            db, "INSERT INTO ad_watches(uid, ad_type, count) VALUES(?, ?, 1) "
                "ON CONFLICT(uid, ad_type) DO UPDATE SET count = count + 1");
        s.adWatchCount = std::make_unique<Statement>(
            db, "SELECT coalesce(sum(count), 0) FROM ad_watches WHERE uid = ?");
        s.putSave = std::make_unique<Statement>(
            db, "INSERT INTO cloud_saves(uid, content, updated) VALUES(?, ?, ?) "
                "ON CONFLICT(uid) DO UPDATE SET content = excluded.content, updated = excluded.updated");
        s.getSave = std::make_unique<Statement>(db, "SELECT content FROM cloud_saves WHERE uid = ?");
    } catch (...) {
        impl_.reset();
        sqlite3_close(db);
        throw;
    }
}

Store::~Store() {
    if (!impl_) return;
    sqlite3* db = impl_->db;
    impl_.reset();  // statements first
    sqlite3_close(db);
}

std::optional<AccountRow> Store::findAccount(std::string_view account) {
    std::lock_guard guard(impl_->lock);
    auto& st = impl_->findAccount->start().bind(account);
    if (!st.step()) return std::nullopt;
    AccountRow row{st.integer(0), st.text(1), st.text(2), static_cast<int>(st.integer(3))};
    st.start();
    return row;
}

AccountRow Store::addAccount(std::string_view account, std::string_view salt, std::string_view hash,
                             int iterations, std::int64_t now) {
    std::lock_guard guard(impl_->lock);
    return impl_->transaction([&] {
        impl_->addAccount->start().bind(account).bindBlob(salt).bindBlob(hash).bind(std::int64_t{iterations})
            .bind(now).run();
        auto& st = impl_->findAccount->start().bind(account);
        if (!st.step()) throw StoreError("account row missing after insert");
        AccountRow row{st.integer(0), st.text(1), st.text(2), static_cast<int>(st.integer(3))};
        st.start();
        return row;
    });
}

void Store::addToken(std::string_view tokenDigest, std::int64_t uid, std::int64_t now) {
    std::lock_guard guard(impl_->lock);
    impl_->addToken->start().bind(tokenDigest).bind(uid).bind(now).run();
}

std::optional<std::int64_t> Store::uidForToken(std::string_view tokenDigest) {
    std::lock_guard guard(impl_->lock);
    auto& st = impl_->uidForToken->start().bind(tokenDigest);
    if (!st.step()) return std::nullopt;
    std::int64_t uid = st.integer(0);
    st.start();
    return uid;
}

void Store::putRankRow(const RankRow& row, std::string_view sortKey, std::int64_t now) {
    std::lock_guard guard(impl_->lock);
    impl_->putRank->start()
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

std::vector<RankRow> Store::topRankRows(int limit) {
    std::lock_guard guard(impl_->lock);
    std::vector<RankRow> rows;
    auto& st = impl_->topRanks->start().bind(std::int64_t{limit});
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

std::int64_t Store::rankRowCount() {
    std::lock_guard guard(impl_->lock);
    auto& st = impl_->countRanks->start();
    std::int64_t count = st.step() ? st.integer(0) : 0;
    st.start();
    return count;
}

bool Store::redeem(std::int64_t uid, std::string_view code, std::string_view createTime, std::int64_t now) {
    std::lock_guard guard(impl_->lock);
    return impl_->transaction([&] {
        impl_->redeem->start().bind(uid).bind(code).bind(createTime).bind(now).run();
        return sqlite3_changes(impl_->db) == 1;
    });
}

void Store::addAdWatch(std::int64_t uid, int adType) {
    std::lock_guard guard(impl_->lock);
    impl_->addAdWatch->start().bind(uid).bind(std::int64_t{adType}).run();
}

std::int64_t Store::adWatchCount(std::int64_t uid) {
    std::lock_guard guard(impl_->lock);
    auto& st = impl_->adWatchCount->start().bind(uid);
    std::int64_t count = st.step() ? st.integer(0) : 0;
    st.start();
    return count;
}

void Store::putCloudSave(std::int64_t uid, std::string_view content, std::int64_t now) {
    std::lock_guard guard(impl_->lock);
    impl_->putSave->start().bind(uid).bind(content).bind(now).run();
}

std::optional<std::string> Store::cloudSave(std::int64_t uid) {
    std::lock_guard guard(impl_->lock);
    auto& st = impl_->getSave->start().bind(uid);
    if (!st.step()) return std::nullopt;
    std::string content = st.text(0);
    st.start();
    return content;
}

}  // namespace server
