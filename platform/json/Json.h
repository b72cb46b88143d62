#pragma once
// A read-only JSON tree and its reader, plus compact ordered writing.
//
// Numbers are classified by their text, not their value: with ".", "e" or "E" a number is a Double;
// otherwise an Int when it fits in 32 bits, else a Long when it fits in 64 bits, else the Int 0.
// Objects keep their members in document order; a repeated key keeps its first place and its last
// value. Strict reads throw JsonError on an absent key or a wrong kind; find() and the is...() tests
// never throw.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonKind { Null, Bool, Int, Long, Double, String, Array, Object };

const char* jsonKindName(JsonKind kind);

class JsonValue {
public:
    using Member = std::pair<std::string, JsonValue>;

    JsonValue() noexcept : long_(0) {}  // null
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue() {
        if (kind_ >= JsonKind::String) release();
    }

    static JsonValue makeBool(bool v);
    static JsonValue makeInt(int32_t v);
    static JsonValue makeLong(int64_t v);
    static JsonValue makeDouble(double v);
    static JsonValue makeString(std::string v);
    static JsonValue makeArray(std::vector<JsonValue> elements = {});
    static JsonValue makeObject(std::vector<Member> members = {});

    JsonKind kind() const { return kind_; }
    bool isNull() const { return kind() == JsonKind::Null; }
    bool isBool() const { return kind() == JsonKind::Bool; }
    bool isInt() const { return kind() == JsonKind::Int; }
    bool isLong() const { return kind() == JsonKind::Long; }
    bool isInteger() const { return isInt() || isLong(); }
    bool isDouble() const { return kind() == JsonKind::Double; }
    bool isNumber() const { return isInteger() || isDouble(); }
    bool isString() const { return kind() == JsonKind::String; }
    bool isArray() const { return kind() == JsonKind::Array; }
    bool isObject() const { return kind() == JsonKind::Object; }
    // An integer whose text does not fit in 64 bits: read as the Int 0, and flagged for readers that must
    // refuse it.
    bool isOutOfRangeInteger() const { return outOfRange_; }

    // Strict reads: another kind throws JsonError.
    bool asBool() const;
    int32_t asInt() const;            // Int only
    int64_t asLong() const;           // Int or Long
    double asDouble() const;          // any number
    const std::string& asString() const;  // String only

    // Arrays and objects. An object read by index yields its member values in member order.
    size_t size() const;  // elements or members; 0 for scalars
    const JsonValue& operator[](size_t index) const;          // throws when out of range or not a container
    const JsonValue& operator[](std::string_view key) const;  // throws when absent or not an object
    const JsonValue* find(std::string_view key) const;        // nullptr when absent or not an object
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const std::vector<JsonValue>& elements() const;  // array elements; throws for other kinds
    const std::vector<Member>& members() const;      // object members; throws for other kinds
    // The values of an array, or the member values of an object, in order; throws for scalars.
    std::vector<const JsonValue*> sequence() const;

    // Member by key read strictly; the error names the key whether it is absent or of another kind.
    bool getBool(std::string_view key) const;
    int32_t getInt(std::string_view key) const;
    int64_t getLong(std::string_view key) const;
    double getDouble(std::string_view key) const;
    const std::string& getString(std::string_view key) const;

    // Mutation, for builders and tests.
    void push(JsonValue v);                        // array only
    void set(std::string key, JsonValue v);        // object only; a present key keeps its place

private:
    friend class JsonTreeBuilder;

    using Elements = std::vector<JsonValue>;
    using Members = std::vector<Member>;

    // Ends the life of a string or container payload. Its storage goes to this thread's reader for
    // the next tree when it keeps one, so reading a table and dropping it again touches no fresh pages.
    void release() noexcept;
    // Takes over `other`'s payload; *this holds none. `other` keeps its kind with an empty payload.
    void moveFrom(JsonValue& other) noexcept;

    // Tagged by hand rather than a std::variant: building and dropping a large tree then costs no
    // visits. Kept small, as a table of a megabyte is tens of thousands of values.
    JsonKind kind_ = JsonKind::Null;
    bool outOfRange_ = false;
    union {
        bool bool_;
        int32_t int_;
        int64_t long_;
        double double_;
        std::string string_;
        Elements elements_;
        Members members_;
    };
};

// Parses a whole document; trailing content other than white space throws JsonError, as does nesting
// deeper than 512 levels.
JsonValue parseJson(std::string_view text);
// As parseJson, but NUL characters and white space after the document are ignored (a deciphered
// save ends in zero padding).
JsonValue parseJsonLenient(std::string_view text);

// Writing: nlohmann's ordered_json keeps insertion order; dumpCompact writes it with no spaces,
// UTF-8 left as is. Text that is not valid UTF-8 throws JsonError.
using OrderedJson = nlohmann::ordered_json;
std::string dumpCompact(const OrderedJson& value);

}  // namespace platform
