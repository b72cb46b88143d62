#pragma once
// A thin layer over SQLite for the server's store: one connection with its prepared statements, each statement
// reset before every use and every value bound.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& start();
    Statement& bind(std::string_view text);
    Statement& bindBlob(std::string_view bytes);
    Statement& bind(std::int64_t value);
    // True while a row is available.
    bool step();
    void run();
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    void check(int rc);
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int next_ = 1;
};

class Connection {
public:
    enum class Mode { ReadWrite, ReadOnly };
    Connection(const std::filesystem::path& file, Mode mode);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The statement for this SQL text, prepared on first use. The text must outlive the connection (a literal).
    Statement& statement(const char* sql);
    void exec(const char* sql);
    std::int64_t changes() const;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, std::unique_ptr<Statement>> statements_;
};

}  // namespace server
