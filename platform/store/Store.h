#pragma once
// The device's key-value store: one SQLite database (<data>/vornakel.db) with the save texts in one table
// and the preferences (string, int or float by key) in another.
// A read tells "no such key" from "could not read": a broken or unreachable database is an Error, never Absent.
// Every write is one committed transaction in a write-ahead log synced to disk, so a killed process leaves
// either the old value or the new one.
//
// Values are written by the store's own writer thread, one at a time in the order they were handed over:
// saveLater returns at once and builds the value on that thread; save waits for its own write. A read of
// a key waits for the writes of that key still under way, so it always sees the newest value.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LoadStatus { Absent, Value, Error };

template <class T>
struct Loaded {
    LoadStatus status = LoadStatus::Absent;
    T value{};
    std::string error;  // set with Error

    bool isAbsent() const { return status == LoadStatus::Absent; }
    bool isValue() const { return status == LoadStatus::Value; }
    bool isError() const { return status == LoadStatus::Error; }
};

using LoadResult = Loaded<std::string>;

struct WriteResult {
    bool ok = true;
    std::string error;  // set when not ok
    explicit operator bool() const { return ok; }
};

// How a write handed over with saveLater ended.
struct WriteOutcome {
    std::string key;
    WriteResult result;
};

class Store;

// Stored preferences; a value read as another kind than it was written is an Error.
class Preferences {
public:
    Loaded<std::string> loadString(std::string_view key);
    Loaded<int> loadInt(std::string_view key);
    Loaded<float> loadFloat(std::string_view key);

    WriteResult saveString(std::string_view key, std::string_view value);
    WriteResult saveInt(std::string_view key, int value);
    WriteResult saveFloat(std::string_view key, float value);

private:
    friend class Store;
    explicit Preferences(Store& store) : store_(store) {}
    Store& store_;
};

class Store {
public:
    // Opens or creates the database. Never throws: when it cannot be opened every call answers an Error.
    explicit Store(std::filesystem::path file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::filesystem::path& file() const;
    bool isOpen() const;

    LoadResult load(std::string_view key);
    // Replaces any earlier value; returns once the write is committed or has failed.
    WriteResult save(std::string_view key, std::string_view text);

    // Hands a write to the writer thread and returns at once. `build` runs there and gives the value (an
    // exception fails the write with its message). While this write has not started, a later saveLater of
    // the same key, handed over with nothing in between, takes its place: only the newest value is
    // written.
    void saveLater(std::string key, std::function<std::string()> build);
    // Waits until every write handed over so far has been committed or has failed.
    void waitForWrites();
    // The outcomes of finished saveLater writes, oldest first, each given once; a replaced write has none.
    std::vector<WriteOutcome> takeOutcomes();

    Preferences& preferences() { return preferences_; }

    // The process-wide store in the data folder, opened on first use.
    static Store& instance();
    // Points the process-wide store at another file (tests, or once --data-dir is known), once the writes
    // handed over so far are done.
    static void openInstance(const std::filesystem::path& file);

private:
    friend class Preferences;
    struct Impl;
    class Writer;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Writer> writer_;
    Preferences preferences_;
};

// Shorthand for Store::instance().preferences().
Preferences& preferences();

}  // namespace platform
