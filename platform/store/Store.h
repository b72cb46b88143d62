#pragma once
// The device's key-value store: one SQLite database (<data>/vornakel.db) with the save texts in one table
// and the preferences (string, int or float by key) in another.
// A read tells "no such key" from "could not read": a broken or unreachable database is an Error, never Absent.
// Every write is one committed transaction in a write-ahead log synced to disk, so a killed process leaves
// either the old value or the new one.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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
    WriteResult save(std::string_view key, std::string_view text);  // replaces any earlier value

    Preferences& preferences() { return preferences_; }

    // The process-wide store in the data folder, opened on first use.
    static Store& instance();
    // Points the process-wide store at another file (tests, or once --data-dir is known).
    static void openInstance(const std::filesystem::path& file);

private:
    friend class Preferences;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Preferences preferences_;
};

// Shorthand for Store::instance().preferences().
Preferences& preferences();

}  // namespace platform
