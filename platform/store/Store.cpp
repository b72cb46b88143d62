/*
 * Keeps keyed byte strings and typed preferences in two tables of one SQLite file. Impl owns the
 * connection and the mutex that guards its statements. Store writes go through the writer, which
 * calls Impl::upsert, and Store::load first waits for pending writes of its key; preferences call
 * Impl directly in the caller's thread. A failed open leaves the handle null and its reason in
 * openError, and later reads and writes return that reason instead of throwing. Store::instance()
 * makes the shared store on first use, and openInstance() chooses its file or reopens it in place.
 */
#include "platform/store/Store.h"

#include <functional>
#include <mutex>
#include <type_traits>
#include <utility>

#include <sqlite3.h>

#include "platform/folders/Folders.h"
#include "platform/store/StoreWriter.h"

namespace platform {

namespace {

enum class PrefKind { String, Int, Float };

// The codes are stored in the kind column, so changing one would make rows already saved fail to
// load.
const char* prefKindCode(PrefKind kind) {
    switch (kind) {
        case PrefKind::String: return "s";
        case PrefKind::Int: return "i";
        case PrefKind::Float: return "f";
    }
    return "s";
}

const char* prefKindName(std::string_view code) {
    if (code == "s") return "a string";
    if (code == "i") return "an int";
    if (code == "f") return "a float";
    return "an unknown kind";
}

// One prepared statement, finalised on every path out.
class Statement {
public:
    // -1 lets SQLite read up to the closing zero. On failure stmt_ stays null, which
    // sqlite3_finalize accepts, so callers need only test ok() before binding.
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return rc_ == SQLITE_OK; }
    sqlite3_stmt* get() const { return stmt_; }
    // Indexes start at 1. The length is given because a view need not end in a zero, and
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may go before step().
    bool bindText(int index, std::string_view text) {
        return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    bool bindBlob(int index, std::string_view bytes) {
        // A zero-length blob needs a non-null pointer, or SQLite stores NULL.
        static const char empty = 0;
        const char* data = bytes.empty() ? &empty : bytes.data();
        return sqlite3_bind_blob(stmt_, index, data, static_cast<int>(bytes.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    int step() { return sqlite3_step(stmt_); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

}  // namespace

struct Store::Impl {
    std::filesystem::path file;
    sqlite3* db = nullptr;
    std::string openError;
    // The connection is opened with SQLITE_OPEN_NOMUTEX, so this lock is what keeps the caller's
    // and the writer's statements apart.
    std::mutex mutex;

    // sqlite3_errmsg tells of the latest failed call on the connection, so ask before another
    // statement runs and before close() clears db.
    std::string failure(const std::string& what) const {
        std::string text = "store " + file.string() + ": " + what;
        if (db != nullptr) {
            text += ": ";
            text += sqlite3_errmsg(db);
        }
        return text;
    }

    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    void open() {
        const std::string path = file.string();
        // SQLite usually hands back a handle even when opening fails; failure() takes the message
        // from it and close() frees it.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            openError = failure("cannot open");
            close();
            return;
        }
        sqlite3_busy_timeout(db, 5000);
        // The journal mode is the first statement that reads the file, so a file that is no database fails here.
        Statement mode(db, "PRAGMA journal_mode=WAL");
        if (!mode.ok() || mode.step() != SQLITE_ROW ||
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0))) != "wal") {
            openError = failure("cannot use a write-ahead log");
            close();
            return;
        }
        // A write-ahead log with a sync of the log at every commit: a committed value survives a killed
        // process (the log is in the file system before the commit returns) and a power loss too, on a disk
        // that honours the sync, since the commit does not return before the log reached the disk; a torn
        // last frame of the log is ignored when the file is opened again, so a cut write leaves the old
        // value. The sync costs nothing on the game's frames, since the writer thread waits for it.
        if (!exec("PRAGMA synchronous=FULL") ||
            !exec("CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)") ||
            !exec("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, "
                  "value NOT NULL)")) {
            openError = failure("cannot prepare the tables");
            close();
        }
    }

    void close() {
        if (db != nullptr) {
            // sqlite3_close_v2 takes a connection with live statements and frees it when the last
            // is finalised: open() can close while its own `mode` is still alive.
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }

    template <class T>
    Loaded<T> notOpen() const {
        Loaded<T> result;
        result.status = LoadStatus::Error;
        result.error = openError;
        return result;
    }

    template <class T>
    static Loaded<T> error(std::string text) {
        Loaded<T> result;
        result.status = LoadStatus::Error;
        result.error = std::move(text);
        return result;
    }

    // One statement in autocommit mode: SQLite runs it as one transaction.
    WriteResult upsert(const char* sql, std::string_view key, const std::function<bool(Statement&)>& bindValue);

    template <class T>
    Loaded<T> loadPreference(std::string_view key, PrefKind kind);
};

// The key is always ?1, and bindValue fills the rest. It runs under the mutex, so it must not call
// back into the store.
WriteResult Store::Impl::upsert(const char* sql, std::string_view key,
                                const std::function<bool(Statement&)>& bindValue) {
    std::lock_guard lock(mutex);
    if (db == nullptr) {
        return {false, openError};
    }
    Statement stmt(db, sql);
    if (!stmt.ok() || !stmt.bindText(1, key) || !bindValue(stmt)) {
        return {false, failure("cannot write \"" + std::string(key) + "\"")};
    }
    if (stmt.step() != SQLITE_DONE) {
        return {false, failure("cannot write \"" + std::string(key) + "\"")};
    }
    return {};
}

template <class T>
Loaded<T> Store::Impl::loadPreference(std::string_view key, PrefKind kind) {
    std::lock_guard lock(mutex);
    if (db == nullptr) {
        return notOpen<T>();
    }
    Statement stmt(db, "SELECT kind, value FROM preferences WHERE key=?1");
    if (!stmt.ok() || !stmt.bindText(1, key)) {
        return error<T>(failure("cannot read preference \"" + std::string(key) + "\""));
    }
    const int rc = stmt.step();
    // No row means the key is not stored; the default result goes back with no error text.
    if (rc == SQLITE_DONE) {
        return {};
    }
    if (rc != SQLITE_ROW) {
        return error<T>(failure("cannot read preference \"" + std::string(key) + "\""));
    }
    const std::string_view stored(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)),
                                  static_cast<size_t>(sqlite3_column_bytes(stmt.get(), 0)));
    // Kinds are not converted: after saveInt, loadFloat answers "holds an int, not a float".
    if (stored != prefKindCode(kind)) {
        return error<T>("store " + file.string() + ": preference \"" + std::string(key) + "\" holds " +
                        prefKindName(stored) + ", not " + prefKindName(prefKindCode(kind)));
    }
    Loaded<T> result;
    result.status = LoadStatus::Value;
    if constexpr (std::is_same_v<T, std::string>) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(stmt.get(), 1));
        // saveString stores a blob, and SQLite returns null for one of zero length, so null
        // becomes the empty text. The copy is needed because the bytes belong to the statement.
        result.value.assign(text == nullptr ? "" : text, static_cast<size_t>(sqlite3_column_bytes(stmt.get(), 1)));
    } else if constexpr (std::is_same_v<T, int>) {
        result.value = sqlite3_column_int(stmt.get(), 1);
    } else {
        result.value = static_cast<float>(sqlite3_column_double(stmt.get(), 1));
    }
    return result;
}

namespace {
// excluded is the row that could not be inserted, so a known key takes the new value in the same
// statement.
constexpr const char* kValueUpsert =
    "INSERT INTO store(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value";
}

Store::Store(std::filesystem::path file) : impl_(std::make_unique<Impl>()), preferences_(*this) {
    impl_->file = std::move(file);
    impl_->open();
    // Made after open(), since the writer's function uses the connection. It holds a bare pointer
    // to the Impl, so the writer must end before impl_ does.
    writer_ = std::make_unique<Writer>([impl = impl_.get()](const std::string& key, const std::string& value) {
        return impl->upsert(kValueUpsert, key, [&value](Statement& stmt) { return stmt.bindBlob(2, value); });
    });
}

Store::~Store() {
    writer_.reset();  // every write handed over is done first
    // Closing earlier would make pending writes find db null and fail.
    impl_->close();
}

const std::filesystem::path& Store::file() const { return impl_->file; }

bool Store::isOpen() const { return impl_->db != nullptr; }

LoadResult Store::load(std::string_view key) {
    // Wait before locking: the write needs the same mutex to finish, so waiting with it held would
    // never end.
    writer_->waitForKey(key);
    std::lock_guard lock(impl_->mutex);
    if (impl_->db == nullptr) {
        return impl_->notOpen<std::string>();
    }
    Statement stmt(impl_->db, "SELECT value FROM store WHERE key=?1");
    if (!stmt.ok() || !stmt.bindText(1, key)) {
        return Impl::error<std::string>(impl_->failure("cannot read \"" + std::string(key) + "\""));
    }
    const int rc = stmt.step();
    if (rc == SQLITE_DONE) {
        return {};
    }
    if (rc != SQLITE_ROW) {
        return Impl::error<std::string>(impl_->failure("cannot read \"" + std::string(key) + "\""));
    }
    LoadResult result;
    result.status = LoadStatus::Value;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt.get(), 0));
    result.value.assign(bytes == nullptr ? "" : bytes, static_cast<size_t>(sqlite3_column_bytes(stmt.get(), 0)));
    return result;
}

WriteResult Store::save(std::string_view key, std::string_view text) {
    return writer_->writeAndWait(std::string(key), std::string(text));
}

// Takes a function, not the text, so what build refers to must stay alive until it has run.
void Store::saveLater(std::string key, std::function<std::string()> build) {
    writer_->writeLater(std::move(key), std::move(build));
}

void Store::waitForWrites() { writer_->waitForAll(); }

std::vector<WriteOutcome> Store::takeOutcomes() { return writer_->takeOutcomes(); }

namespace {
// kind is replaced along with value, so a key may change from an int to a string without the two
// falling out of step.
constexpr const char* kPreferenceUpsert =
    "INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind=excluded.kind, value=excluded.value";
}

// No wait as in Store::load: preferences are written in the caller's thread, so none is ever
// queued.
Loaded<std::string> Preferences::loadString(std::string_view key) {
    return store_.impl_->loadPreference<std::string>(key, PrefKind::String);
}

Loaded<int> Preferences::loadInt(std::string_view key) {
    return store_.impl_->loadPreference<int>(key, PrefKind::Int);
}

Loaded<float> Preferences::loadFloat(std::string_view key) {
    return store_.impl_->loadPreference<float>(key, PrefKind::Float);
}

WriteResult Preferences::saveString(std::string_view key, std::string_view value) {
    return store_.impl_->upsert(kPreferenceUpsert, key, [value](Statement& stmt) {
        return stmt.bindText(2, prefKindCode(PrefKind::String)) && stmt.bindBlob(3, value);
    });
}

WriteResult Preferences::saveInt(std::string_view key, int value) {
    return store_.impl_->upsert(kPreferenceUpsert, key, [value](Statement& stmt) {
        return stmt.bindText(2, prefKindCode(PrefKind::Int)) && sqlite3_bind_int(stmt.get(), 3, value) == SQLITE_OK;
    });
}

// SQLite turns NaN into NULL, and the NOT NULL column then refuses it, so saving NaN returns an
// error.
WriteResult Preferences::saveFloat(std::string_view key, float value) {
    return store_.impl_->upsert(kPreferenceUpsert, key, [value](Statement& stmt) {
        return stmt.bindText(2, prefKindCode(PrefKind::Float)) &&
               sqlite3_bind_double(stmt.get(), 3, static_cast<double>(value)) == SQLITE_OK;
    });
}

namespace {

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}

std::unique_ptr<Store>& instanceSlot() {
    static std::unique_ptr<Store> slot;
    return slot;
}

}  // namespace

Store& Store::instance() {
    std::lock_guard lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) {
        std::filesystem::path file;
        try {
            file = Folders::instance().storeFile();
        } catch (const FolderError&) {
            file = Folders::instance().dataPath() / "vornakel.db";  // opening fails and every call says why
        }
        slot = std::make_unique<Store>(file);
    }
    return *slot;
}

void Store::openInstance(const std::filesystem::path& file) {
    std::lock_guard lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<Store>(file);
        return;
    }
    // Reopen in place: references to the store and its preferences stay valid.
    slot->waitForWrites();
    // Taken after the wait, as the pending writes need it. From here to the end no statement can
    // run on the half-changed connection.
    std::lock_guard storeLock(slot->impl_->mutex);
    slot->impl_->close();
    // open() sets openError only on failure, so an old reason has to be cleared here.
    slot->impl_->openError.clear();
    slot->impl_->file = file;
    slot->impl_->open();
}

// First use opens the default file, so a program that wants another one calls openInstance()
// before this.
Preferences& preferences() { return Store::instance().preferences(); }

}  // namespace platform
