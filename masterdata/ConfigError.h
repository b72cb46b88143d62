#pragma once
// Errors of the table loader. A field error names the key path inside one row; the loader turns it
// into a load error that also names the file and the row.

#include <stdexcept>
#include <string>

class ConfigFieldError : public std::runtime_error {
public:
    ConfigFieldError(std::string key, const std::string& message)
        : std::runtime_error(message), key_(std::move(key)) {}
    const std::string& key() const { return key_; }
    // The same error with its key placed under an outer path ("reward[2]" + "count").
    ConfigFieldError under(const std::string& outer) const {
        return ConfigFieldError(key_.empty() ? outer : outer + "." + key_, what());
    }

private:
    std::string key_;
};

class ConfigLoadError : public std::runtime_error {
public:
    // row is the element's position in the file counted from 0, or -1 when the whole file failed.
    ConfigLoadError(std::string file, int row, std::string key, const std::string& reason);

    const std::string& file() const { return file_; }
    int row() const { return row_; }
    const std::string& key() const { return key_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    int row_;
    std::string key_;
    std::string reason_;
};
