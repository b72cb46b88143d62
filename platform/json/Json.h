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
#include <variant>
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

    JsonValue() = default;  // null
    static JsonValue makeBool(bool v);
    static JsonValue makeInt(int32_t v);
    static JsonValue makeLong(int64_t v);
    static JsonValue makeDouble(double v);
    static JsonValue makeString(std::string v);
    static JsonValue makeArray(std::vector<JsonValue> elements = {});
    static JsonValue makeObject(std::vector<Member> members = {});

    JsonKind kind() const { return static_cast<JsonKind>(payload_.index()); }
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

    // One alternative per kind, in the order of JsonKind, so the index is the kind. Kept small: a
    // table of a megabyte is tens of thousands of values.
    std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, Elements, Members> payload_;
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
