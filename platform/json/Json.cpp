#include "platform/json/Json.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <type_traits>
#include <string>
#include <tuple>
#include <unordered_map>

#include <simdjson.h>

#include "platform/json/JsonSyntax.h"

namespace platform {

namespace od = simdjson::ondemand;

const char* jsonKindName(JsonKind kind) {
    switch (kind) {
    case JsonKind::Null: return "null";
    case JsonKind::Bool: return "bool";
    case JsonKind::Int: return "int";
    case JsonKind::Long: return "long";
    case JsonKind::Double: return "double";
    case JsonKind::String: return "string";
    case JsonKind::Array: return "array";
    case JsonKind::Object: return "object";
    }
    return "unknown";
}

// ---- JsonValue ----

JsonValue::JsonValue(const JsonValue& other) : long_(0) {
    switch (other.kind_) {
    case JsonKind::Null: break;
    case JsonKind::Bool: bool_ = other.bool_; break;
    case JsonKind::Int: int_ = other.int_; break;
    case JsonKind::Long: long_ = other.long_; break;
    case JsonKind::Double: double_ = other.double_; break;
    case JsonKind::String: new (&string_) std::string(other.string_); break;
    case JsonKind::Array: new (&elements_) Elements(other.elements_); break;
    case JsonKind::Object: new (&members_) Members(other.members_); break;
    }
    kind_ = other.kind_;
    outOfRange_ = other.outOfRange_;
}

JsonValue::JsonValue(JsonValue&& other) noexcept : long_(0) { moveFrom(other); }

void JsonValue::moveFrom(JsonValue& other) noexcept {
    switch (other.kind_) {
    case JsonKind::Null: break;
    case JsonKind::Bool: bool_ = other.bool_; break;
    case JsonKind::Int: int_ = other.int_; break;
    case JsonKind::Long: long_ = other.long_; break;
    case JsonKind::Double: double_ = other.double_; break;
    case JsonKind::String: new (&string_) std::string(std::move(other.string_)); break;
    case JsonKind::Array: new (&elements_) Elements(std::move(other.elements_)); break;
    case JsonKind::Object: new (&members_) Members(std::move(other.members_)); break;
    }
    kind_ = other.kind_;
    outOfRange_ = other.outOfRange_;
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) {
        JsonValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    if (this == &other) return *this;
    // `other` may live inside this value; it is taken out before this payload ends.
    JsonValue taken(std::move(other));
    if (kind_ >= JsonKind::String) release();
    kind_ = JsonKind::Null;
    moveFrom(taken);
    return *this;
}

JsonValue JsonValue::makeBool(bool v) {
    JsonValue j;
    j.bool_ = v;
    j.kind_ = JsonKind::Bool;
    return j;
}

JsonValue JsonValue::makeInt(int32_t v) {
    JsonValue j;
    j.int_ = v;
    j.kind_ = JsonKind::Int;
    return j;
}

JsonValue JsonValue::makeLong(int64_t v) {
    JsonValue j;
    j.long_ = v;
    j.kind_ = JsonKind::Long;
    return j;
}

JsonValue JsonValue::makeDouble(double v) {
    JsonValue j;
    j.double_ = v;
    j.kind_ = JsonKind::Double;
    return j;
}

JsonValue JsonValue::makeString(std::string v) {
    JsonValue j;
    new (&j.string_) std::string(std::move(v));
    j.kind_ = JsonKind::String;
    return j;
}

JsonValue JsonValue::makeArray(std::vector<JsonValue> elements) {
    JsonValue j;
    new (&j.elements_) Elements(std::move(elements));
    j.kind_ = JsonKind::Array;
    return j;
}

JsonValue JsonValue::makeObject(std::vector<Member> members) {
    JsonValue j;
    new (&j.members_) Members();
    j.kind_ = JsonKind::Object;
    j.members_.reserve(members.size());
    for (auto& m : members) j.set(std::move(m.first), std::move(m.second));
    return j;
}

namespace {

[[noreturn]] void wrongKind(const char* wanted, JsonKind found) {
    throw JsonError(std::string("JSON: expected ") + wanted + ", found " + jsonKindName(found));
}

[[noreturn]] void wrongKindAt(std::string_view key, const JsonError& e) {
    throw JsonError(std::string("JSON key \"").append(key).append("\": ").append(e.what()));
}

}  // namespace

bool JsonValue::asBool() const {
    if (kind_ == JsonKind::Bool) return bool_;
    wrongKind("bool", kind_);
}

int32_t JsonValue::asInt() const {
    if (kind_ == JsonKind::Int) return int_;
    wrongKind("int", kind_);
}

int64_t JsonValue::asLong() const {
    if (kind_ == JsonKind::Int) return int_;
    if (kind_ == JsonKind::Long) return long_;
    wrongKind("int or long", kind_);
}

double JsonValue::asDouble() const {
    if (kind_ == JsonKind::Double) return double_;
    if (kind_ == JsonKind::Int) return int_;
    if (kind_ == JsonKind::Long) return static_cast<double>(long_);
    wrongKind("number", kind_);
}

const std::string& JsonValue::asString() const {
    if (kind_ == JsonKind::String) return string_;
    wrongKind("string", kind_);
}

size_t JsonValue::size() const {
    if (kind_ == JsonKind::Array) return elements_.size();
    if (kind_ == JsonKind::Object) return members_.size();
    return 0;
}

const JsonValue& JsonValue::operator[](size_t index) const {
    if (kind_ == JsonKind::Array) {
        if (index < elements_.size()) return elements_[index];
    } else if (kind_ == JsonKind::Object) {
        if (index < members_.size()) return members_[index].second;
    } else {
        wrongKind("array or object", kind_);
    }
    throw JsonError("JSON: index " + std::to_string(index) + " out of range (size " + std::to_string(size()) + ")");
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    if (!isObject()) {
        throw JsonError(std::string("JSON key \"").append(key).append("\": expected object, found ") +
                        jsonKindName(kind()));
    }
    if (const JsonValue* v = find(key)) return *v;
    throw JsonError(std::string("JSON key \"").append(key).append("\" is missing"));
}

const JsonValue* JsonValue::find(std::string_view key) const {
    if (kind_ != JsonKind::Object) return nullptr;
    for (const auto& m : members_) {
        if (m.first == key) return &m.second;
    }
    return nullptr;
}

const std::vector<JsonValue>& JsonValue::elements() const {
    if (kind_ == JsonKind::Array) return elements_;
    wrongKind("array", kind_);
}

const std::vector<JsonValue::Member>& JsonValue::members() const {
    if (kind_ == JsonKind::Object) return members_;
    wrongKind("object", kind_);
}

std::vector<const JsonValue*> JsonValue::sequence() const {
    std::vector<const JsonValue*> out;
    if (kind_ == JsonKind::Array) {
        out.reserve(elements_.size());
        for (const auto& e : elements_) out.push_back(&e);
    } else if (kind_ == JsonKind::Object) {
        out.reserve(members_.size());
        for (const auto& m : members_) out.push_back(&m.second);
    } else {
        wrongKind("array or object", kind_);
    }
    return out;
}

void JsonValue::push(JsonValue v) {
    if (kind_ != JsonKind::Array) wrongKind("array", kind_);
    elements_.push_back(std::move(v));
}

void JsonValue::set(std::string key, JsonValue v) {
    if (kind_ != JsonKind::Object) wrongKind("object", kind_);
    for (auto& m : members_) {
        if (m.first == key) {
            m.second = std::move(v);
            return;
        }
    }
    members_.emplace_back(std::move(key), std::move(v));
}

bool JsonValue::getBool(std::string_view key) const {
    const JsonValue& v = (*this)[key];
    try { return v.asBool(); } catch (const JsonError& e) { wrongKindAt(key, e); }
}

int32_t JsonValue::getInt(std::string_view key) const {
    const JsonValue& v = (*this)[key];
    try { return v.asInt(); } catch (const JsonError& e) { wrongKindAt(key, e); }
}

int64_t JsonValue::getLong(std::string_view key) const {
    const JsonValue& v = (*this)[key];
    try { return v.asLong(); } catch (const JsonError& e) { wrongKindAt(key, e); }
}

double JsonValue::getDouble(std::string_view key) const {
    const JsonValue& v = (*this)[key];
    try { return v.asDouble(); } catch (const JsonError& e) { wrongKindAt(key, e); }
}

const std::string& JsonValue::getString(std::string_view key) const {
    const JsonValue& v = (*this)[key];
    try { return v.asString(); } catch (const JsonError& e) { wrongKindAt(key, e); }
}

// ---- Storage kept between reads ----

namespace {

// Freed tree storage, kept per thread for the next read: a table read and dropped over and over would
// otherwise hand its pages back to the system and fault them in again each time. Parsed containers are
// reserved to their exact size and rows share a shape, so vectors are kept by exact capacity and
// strings by capacity in steps of 16.
class Recycler {
public:
    using Members = std::vector<JsonValue::Member>;
    using Elements = std::vector<JsonValue>;

    static constexpr size_t kExactUpTo = 32;
    static constexpr size_t kStringClasses = 16;  // capacities below 256
    static constexpr size_t kLargeKept = 4;
    static constexpr size_t kKeepBytes = 16u << 20;

    Recycler() { live() = this; }
    ~Recycler() { live() = nullptr; }
    Recycler(const Recycler&) = delete;
    Recycler& operator=(const Recycler&) = delete;

    // Null until this thread has read a document, and again once its storage is gone at thread exit,
    // so values destroyed late simply free their memory.
    static Recycler*& live() {
        thread_local Recycler* current = nullptr;
        return current;
    }

    static Recycler& forThisThread() {
        thread_local Recycler recycler;
        return recycler;
    }

    Members takeMembers(size_t n) { return take(members_, largeMembers_, n); }
    Elements takeElements(size_t n) { return take(elements_, largeElements_, n); }

    // An empty string that holds at least n characters; n is beyond the in-place capacity.
    std::string takeString(size_t n) {
        const size_t cls = (n + 15) / 16;
        if (cls < kStringClasses && !strings_[cls].empty()) {
            std::string s = std::move(strings_[cls].back());
            strings_[cls].pop_back();
            bytes_ -= s.capacity();
            return s;
        }
        std::string s;
        s.reserve(cls * 16);  // lands in the class it is asked from once kept
        return s;
    }

    void keep(std::string&& s) noexcept {
        const size_t cls = s.capacity() / 16;
        if (cls >= kStringClasses || bytes_ + s.capacity() > kKeepBytes) return;
        s.clear();
        try {
            strings_[cls].push_back(std::move(s));
            bytes_ += strings_[cls].back().capacity();
        } catch (...) {
        }
    }

    template <typename V>
    void keep(V&& v) noexcept {
        if constexpr (std::is_same_v<std::decay_t<V>, Members>) {
            for (auto& m : v) {
                if (m.first.capacity() >= 16) keep(std::move(m.first));
            }
            v.clear();
            put(members_, largeMembers_, std::move(v));
        } else {
            v.clear();
            put(elements_, largeElements_, std::move(v));
        }
    }

private:
    template <typename V>
    V take(std::vector<V> (&exact)[kExactUpTo + 1], std::vector<V>& large, size_t n) {
        if (n <= kExactUpTo) {
            if (n > 0 && !exact[n].empty()) return pop(exact[n], exact[n].size() - 1);
        } else {
            for (size_t i = 0; i < large.size(); ++i) {
                const size_t cap = large[i].capacity();
                if (cap >= n && cap <= 2 * n) return pop(large, i);
            }
        }
        V v;
        v.reserve(n);
        return v;
    }

    template <typename V>
    V pop(std::vector<V>& from, size_t i) {
        V v = std::move(from[i]);
        from[i] = std::move(from.back());
        from.pop_back();
        bytes_ -= v.capacity() * sizeof(typename V::value_type);
        return v;
    }

    template <typename V>
    void put(std::vector<V> (&exact)[kExactUpTo + 1], std::vector<V>& large, V&& v) noexcept {
        const size_t cap = v.capacity();
        const size_t bytes = cap * sizeof(typename V::value_type);
        if (cap == 0 || bytes_ + bytes > kKeepBytes) return;
        try {
            if (cap <= kExactUpTo) {
                exact[cap].push_back(std::move(v));
            } else if (large.size() < kLargeKept) {
                large.push_back(std::move(v));
            } else {
                return;
            }
            bytes_ += bytes;
        } catch (...) {
        }
    }

    std::vector<Members> members_[kExactUpTo + 1];
    std::vector<Elements> elements_[kExactUpTo + 1];
    std::vector<Members> largeMembers_;
    std::vector<Elements> largeElements_;
    std::vector<std::string> strings_[kStringClasses];
    size_t bytes_ = 0;
};

}  // namespace

void JsonValue::release() noexcept {
    Recycler* recycler = Recycler::live();
    switch (kind_) {
    case JsonKind::String:
        if (recycler && string_.capacity() >= 16) recycler->keep(std::move(string_));
        string_.~basic_string();
        return;
    case JsonKind::Array:
        if (recycler) recycler->keep(std::move(elements_));
        elements_.~Elements();
        return;
    case JsonKind::Object:
        if (recycler) recycler->keep(std::move(members_));
        members_.~Members();
        return;
    default: return;
    }
}

// ---- Reader ----

// Fills values in place, so that a parsed tree is built without moving its values around.
// Fills null values in place, so that a parsed tree is built without moving its values around.
class JsonTreeBuilder {
public:
    using Members = JsonValue::Members;
    using Elements = JsonValue::Elements;

    static Members& object(JsonValue& v, Recycler& r, size_t n) {
        new (&v.members_) Members(r.takeMembers(n));
        v.kind_ = JsonKind::Object;
        return v.members_;
    }
    static Elements& array(JsonValue& v, Recycler& r, size_t n) {
        new (&v.elements_) Elements(r.takeElements(n));
        v.kind_ = JsonKind::Array;
        return v.elements_;
    }
    static void string(JsonValue& v, Recycler& r, std::string_view s) {
        if (s.size() < 16) {
            new (&v.string_) std::string(s);
        } else {
            new (&v.string_) std::string(r.takeString(s.size()));
            v.string_.append(s.data(), s.size());
        }
        v.kind_ = JsonKind::String;
    }
    static JsonValue::Member& member(Members& members, Recycler& r, std::string_view key) {
        if (key.size() < 16) {
            return members.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
        }
        auto& m = members.emplace_back(std::piecewise_construct, std::forward_as_tuple(r.takeString(key.size())),
                                       std::forward_as_tuple());
        m.first.append(key.data(), key.size());
        return m;
    }
    static void boolean(JsonValue& v, bool x) {
        v.bool_ = x;
        v.kind_ = JsonKind::Bool;
    }
    static void integer(JsonValue& v, int64_t n) {
        if (n >= INT32_MIN && n <= INT32_MAX) {
            v.int_ = static_cast<int32_t>(n);
            v.kind_ = JsonKind::Int;
        } else {
            v.long_ = n;
            v.kind_ = JsonKind::Long;
        }
    }
    // A well-formed integer beyond 64 bits: the Int 0, flagged.
    static void outOfRangeInteger(JsonValue& v) {
        integer(v, 0);
        v.outOfRange_ = true;
    }
    static void real(JsonValue& v, double x) {
        v.double_ = x;
        v.kind_ = JsonKind::Double;
    }

    static JsonValue object(Members&& members) {
        JsonValue out;
        new (&out.members_) Members(std::move(members));
        out.kind_ = JsonKind::Object;
        return out;
    }
};

namespace {

namespace dom = simdjson::dom;

// Far beyond any table or save; keeps the recursive walk well inside the stack.
constexpr int kMaxDepth = 512;
constexpr size_t kIndexFrom = 16;
// A parser keeps buffers several times the size of the largest text it read; beyond this size it
// is not kept for the next call.
constexpr size_t kKeepParserUpTo = 4u << 20;

// Thrown by the fast road, which knows no byte positions; the syntax scan then tells where.
struct NestedTooDeep {};

// Gathers an object's members. A repeated key: the last value wins, at the first one's place.
class MemberList {
public:
    explicit MemberList(size_t hint) { members_.reserve(hint); }

    void add(std::string_view key, JsonValue&& value) {
        if (members_.size() < kIndexFrom) {
            for (auto& m : members_) {
                if (m.first == key) {
                    m.second = std::move(value);
                    return;
                }
            }
            members_.emplace_back(std::string(key), std::move(value));
            return;
        }
        // Large objects look repeated keys up through an index instead of a scan.
        if (index_.empty()) {
            for (size_t i = 0; i < members_.size(); ++i) index_.emplace(members_[i].first, i);
        }
        auto [it, added] = index_.try_emplace(std::string(key), members_.size());
        if (!added) {
            members_[it->second].second = std::move(value);
            return;
        }
        members_.emplace_back(std::string(key), std::move(value));
    }

    size_t size() const { return members_.size(); }
    JsonValue finish() { return JsonTreeBuilder::object(std::move(members_)); }

private:
    std::vector<JsonValue::Member> members_;
    std::unordered_map<std::string, size_t> index_;
};

// The second road cannot count a container ahead. Siblings usually share a shape (rows of a table),
// so each container reserves as many slots as the previous one at its depth had.
struct ShapeHints {
    size_t objects[kMaxDepth + 2] = {};
    size_t arrays[kMaxDepth + 2] = {};
};

// Keys of the last object read at each depth, kept while they were all different. Rows of a table
// share their keys in order, so a row whose keys follow the previous row's cannot repeat one and needs
// no search. The keys view the strings of the tree being built, so they are dropped for each document.
class KeyShapes {
public:
    std::vector<std::string_view>& at(int depth) {
        deepest_ = std::max(deepest_, depth);
        return shapes_[depth];
    }
    void clear() {
        for (int d = 0; d <= deepest_; ++d) shapes_[d].clear();
        deepest_ = 0;
    }

private:
    std::vector<std::string_view> shapes_[kMaxDepth + 2];
    int deepest_ = 0;
};

// The fast road: simdjson's validating parser, whose tape already tells integers (by their text) from
// doubles. The tape is read directly, in simdjson's documented tape layout: a word per value (two for a
// number), the kind in its top byte; a container's word holds the index past its closing word and its
// count of entries, a string's the offset of its length and bytes in the string buffer. The tape cannot
// hold an integer beyond 64 bits; such documents go the second road below.
struct TapeReader {
    const uint64_t* tape;
    const uint8_t* strings;
    Recycler& recycler;
    KeyShapes& shapes;

    static constexpr size_t kCountSaturated = 0xFFFFFF;

    static char kindOf(uint64_t word) { return static_cast<char>(word >> 56); }
    static size_t pastEnd(uint64_t word) { return static_cast<uint32_t>(word); }
    static size_t countOf(uint64_t word) { return (word >> 32) & kCountSaturated; }

    std::string_view stringOf(uint64_t word) const {
        const uint8_t* at = strings + (word & ((uint64_t{1} << 56) - 1));
        uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char*>(at + sizeof length), length};
    }

    size_t after(size_t i) const {
        switch (kindOf(tape[i])) {
        case '{':
        case '[': return pastEnd(tape[i]);
        case 'l':
        case 'u':
        case 'd': return i + 2;
        default: return i + 1;
        }
    }

    // Entries of the container at `i`, counted one by one when there are too many for its word.
    size_t entries(size_t i) const {
        size_t n = countOf(tape[i]);
        if (n < kCountSaturated) return n;
        const bool object = kindOf(tape[i]) == '{';
        n = 0;
        for (size_t j = i + 1; j + 1 < pastEnd(tape[i]); ++n) j = after(object ? j + 1 : j);
        return n;
    }

    static uint64_t keyBit(std::string_view k) {
        const size_t h = k.empty() ? 0 : k.size() * 7 + static_cast<unsigned char>(k[0]) +
                                             static_cast<unsigned char>(k.back()) * 3u;
        return uint64_t{1} << (h & 63);
    }

    template <typename T>
    static T load(const char* p) {
        T v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    // Equal texts; keys are short, and two loads from each end cover one of up to 16 bytes without a call.
    static bool sameKey(std::string_view a, std::string_view b) {
        const size_t n = a.size();
        if (n != b.size()) return false;
        const char* x = a.data();
        const char* y = b.data();
        if (n >= 8 && n <= 16) {
            return load<uint64_t>(x) == load<uint64_t>(y) && load<uint64_t>(x + n - 8) == load<uint64_t>(y + n - 8);
        }
        if (n >= 4 && n < 8) {
            return load<uint32_t>(x) == load<uint32_t>(y) && load<uint32_t>(x + n - 4) == load<uint32_t>(y + n - 4);
        }
        return std::memcmp(x, y, n) == 0;
    }

    using Members = std::vector<JsonValue::Member>;
    using KeyIndex = std::optional<std::unordered_map<std::string_view, size_t>>;

    // The member already holding `key`, or null. Small objects scan when the key's bit in `seen` (a bit
    // per key hash of every key so far) says it may be there; large ones look it up through an index,
    // whose keys view the strings in `members`: they stay put, as the vector never grows past its reserve.
    static JsonValue* repeatOf(Members& members, std::string_view key, uint64_t bit, uint64_t seen, KeyIndex& index) {
        if (!index && members.size() < kIndexFrom) {
            if ((seen & bit) == 0) return nullptr;
            for (auto& m : members) {
                if (sameKey(m.first, key)) return &m.second;
            }
            return nullptr;
        }
        if (!index) {
            index.emplace();
            for (size_t i = 0; i < members.size(); ++i) index->emplace(members[i].first, i);
        }
        auto [it, added] = index->try_emplace(key, members.size());
        return added ? nullptr : &members[it->second].second;
    }

    // Builds the value at tape index `i` into the null `out`; returns the index after it. Scalars are
    // built in place, containers by a call of their own.
    __attribute__((always_inline)) size_t value(JsonValue& out, size_t i, int depth) {
        if (depth > kMaxDepth) throw NestedTooDeep{};
        const uint64_t word = tape[i];
        const char kind = kindOf(word);
        // Most values of the tables are integers: tested first, outside the jump table.
        if (kind == 'l') {
            JsonTreeBuilder::integer(out, static_cast<int64_t>(tape[i + 1]));
            return i + 2;
        }
        switch (kind) {
        case '{': return object(out, i, depth);
        case '[': return array(out, i, depth);
        case 'u': JsonTreeBuilder::outOfRangeInteger(out); return i + 2;  // beyond 64 signed bits
        case 'd': {
            double x;
            std::memcpy(&x, &tape[i + 1], sizeof x);
            JsonTreeBuilder::real(out, x);
            return i + 2;
        }
        case '"': JsonTreeBuilder::string(out, recycler, stringOf(word)); return i + 1;
        case 't': JsonTreeBuilder::boolean(out, true); return i + 1;
        case 'f': JsonTreeBuilder::boolean(out, false); return i + 1;
        case 'n': return i + 1;  // `out` is null already
        }
        throw JsonError("JSON parse error: unknown value");
    }

    size_t object(JsonValue& out, size_t i, int depth) {
        const size_t close = pastEnd(tape[i]) - 1;
        // Reserved in full, so the slots stay where they are while their values are read.
        auto& members = JsonTreeBuilder::object(out, recycler, entries(i));
        std::vector<std::string_view>& shape = shapes.at(depth);
        size_t following = 0;  // leading keys equal to the shape's, while `onShape`
        bool onShape = true;
        bool repeated = false;
        KeyIndex index;
        uint64_t seen = 0;
        for (size_t j = i + 1; j < close;) {
            const std::string_view key = stringOf(tape[j]);
            JsonValue* slot = nullptr;
            if (onShape && following < shape.size() && sameKey(shape[following], key)) {
                ++following;
            } else {
                if (onShape) {
                    onShape = false;
                    for (const auto& m : members) seen |= keyBit(m.first);
                }
                const uint64_t bit = keyBit(key);
                slot = repeatOf(members, key, bit, seen, index);
                seen |= bit;
            }
            if (slot) {
                // A repeated key: the last value wins, at the first one's place.
                repeated = true;
                *slot = JsonValue();
            } else {
                slot = &JsonTreeBuilder::member(members, recycler, key).second;
            }
            j = value(*slot, j + 1, depth + 1);
        }
        if (repeated) {
            shape.clear();
        } else if (!onShape || following != shape.size()) {
            shape.clear();
            for (const auto& m : members) shape.emplace_back(m.first);
        }
        return close + 1;
    }

    size_t array(JsonValue& out, size_t i, int depth) {
        const size_t close = pastEnd(tape[i]) - 1;
        auto& elements = JsonTreeBuilder::array(out, recycler, entries(i));
        for (size_t j = i + 1; j < close;) j = value(elements.emplace_back(), j, depth + 1);
        return close + 1;
    }
};

// The second road, for sound documents with an integer beyond 64 bits: simdjson's on-demand parser over
// the token texts.
struct TokenReader {
    const char* begin = nullptr;
    ShapeHints& hints;

    template <typename V>
    [[noreturn]] void fail(V& at, const std::string& what) {
        const char* where = nullptr;
        std::string pos;
        if (at.current_location().get(where) == simdjson::SUCCESS && where >= begin) {
            pos = " at byte " + std::to_string(where - begin);
        } else {
            pos = " at end of input";
        }
        throw JsonError("JSON parse error" + pos + ": " + what);
    }

    template <typename V>
    [[noreturn]] void fail(V& at, simdjson::error_code err) {
        fail(at, simdjson::error_message(err));
    }

    static std::string_view rawToken(od::value& v) { return v.raw_json_token(); }
    std::string_view rawToken(od::document& d) {
        std::string_view token;
        if (auto err = d.raw_json_token().get(token)) fail(d, err);
        return token;
    }

    static bool isFloatText(std::string_view token) {
        for (char c : token) {
            if (c == '.' || c == 'e' || c == 'E') return true;
        }
        return false;
    }

    // A well-formed JSON integer (the token may carry trailing white space).
    static bool isIntegerText(std::string_view token) {
        size_t i = 0;
        if (i < token.size() && token[i] == '-') ++i;
        size_t digits = i;
        while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
        if (i == digits) return false;
        if (token[digits] == '0' && i - digits > 1) return false;
        for (; i < token.size(); ++i) {
            char c = token[i];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
        }
        return true;
    }

    template <typename V>
    JsonValue number(V& v) {
        std::string_view token = rawToken(v);
        if (isFloatText(token)) {
            double d = 0;
            if (auto err = v.get_double().get(d)) fail(v, err);
            return JsonValue::makeDouble(d);
        }
        int64_t n = 0;
        if (auto err = v.get_int64().get(n)) {
            // A well-formed integer that does not fit in 64 bits reads as 0; a malformed one is an error.
            if (isIntegerText(token)) {
                JsonValue zero;
                JsonTreeBuilder::outOfRangeInteger(zero);
                return zero;
            }
            fail(v, err);
        }
        if (n >= INT32_MIN && n <= INT32_MAX) return JsonValue::makeInt(static_cast<int32_t>(n));
        return JsonValue::makeLong(n);
    }

    template <typename V>
    JsonValue object(V& v, int depth) {
        od::object obj;
        if (auto err = v.get_object().get(obj)) fail(v, err);
        MemberList members(hints.objects[depth]);
        for (auto fieldResult : obj) {
            od::field field;
            if (auto err = std::move(fieldResult).get(field)) fail(v, err);
            std::string_view rawKey;
            if (auto err = field.unescaped_key().get(rawKey)) fail(v, err);
            std::string key(rawKey);  // copied before the value's strings reuse the buffer
            od::value child = field.value();
            members.add(key, walk(child, depth + 1));
        }
        hints.objects[depth] = members.size();
        return members.finish();
    }

    template <typename V>
    JsonValue array(V& v, int depth) {
        od::array arr;
        if (auto err = v.get_array().get(arr)) fail(v, err);
        std::vector<JsonValue> elements;
        elements.reserve(hints.arrays[depth]);
        for (auto elementResult : arr) {
            od::value element;
            if (auto err = std::move(elementResult).get(element)) fail(v, err);
            elements.push_back(walk(element, depth + 1));
        }
        hints.arrays[depth] = elements.size();
        return JsonValue::makeArray(std::move(elements));
    }

    template <typename V>
    JsonValue walk(V& v, int depth) {
        if (depth > kMaxDepth) fail(v, "nesting deeper than " + std::to_string(kMaxDepth));
        od::json_type type;
        if (auto err = v.type().get(type)) fail(v, err);
        switch (type) {
        case od::json_type::object: return object(v, depth);
        case od::json_type::array: return array(v, depth);
        case od::json_type::number: return number(v);
        case od::json_type::string: {
            std::string_view s;
            if (auto err = v.get_string().get(s)) fail(v, err);
            return JsonValue::makeString(std::string(s));
        }
        case od::json_type::boolean: {
            bool b = false;
            if (auto err = v.get_bool().get(b)) fail(v, err);
            return JsonValue::makeBool(b);
        }
        case od::json_type::null: {
            bool isNull = false;
            if (auto err = v.is_null().get(isNull)) fail(v, err);
            if (!isNull) fail(v, "malformed null");
            return JsonValue();
        }
        }
        fail(v, "unknown value");
    }

    JsonValue document(size_t length, size_t capacity) {
        thread_local od::parser kept;
        od::parser oneOff;
        od::parser& parser = length <= kKeepParserUpTo ? kept : oneOff;
        od::document doc;
        if (auto err = parser.iterate(begin, length, capacity).get(doc)) {
            throw JsonError(std::string("JSON parse error: ") + simdjson::error_message(err));
        }
        bool scalar = false;
        if (auto err = doc.is_scalar().get(scalar)) fail(doc, err);
        if (scalar) {
            // The token runs through the white space after it, so it must reach the end of the text.
            std::string_view token = rawToken(doc);
            if (token.data() + token.size() != begin + length) {
                throw JsonError("JSON parse error at byte " + std::to_string(token.data() + token.size() - begin) +
                                ": content after the document");
            }
        }
        JsonValue result = walk(doc, 1);
        const char* rest = nullptr;
        if (!scalar && doc.current_location().get(rest) == simdjson::SUCCESS) {
            fail(doc, "content after the document");
        }
        return result;
    }
};

// Throws the first fault of a refused text, with its place; returns when the scan finds none.
void refuse(std::string_view text) {
    if (auto fault = findJsonSyntaxFault(text, kMaxDepth)) throw JsonError(describeJsonSyntaxFault(text, *fault));
}

struct Buffer {
    std::unique_ptr<char[]> data;
    size_t capacity = 0;
};

JsonValue parse(std::string_view text, bool lenient) {
    if (lenient) {
        // Only padding is dropped; anything else after the document is still an error.
        size_t end = text.size();
        while (end > 0) {
            char c = text[end - 1];
            if (c != '\0' && c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            --end;
        }
        text = text.substr(0, end);
    }
    // The parsers and the padded copy of the text are reused from call to call on each thread.
    thread_local Buffer buffer;
    const size_t needed = text.size() + simdjson::SIMDJSON_PADDING;
    if (buffer.capacity < needed || buffer.capacity > needed * 8 + (1u << 20)) {
        buffer.data.reset(new char[needed]);
        buffer.capacity = needed;
    }
    if (!text.empty()) std::memcpy(buffer.data.get(), text.data(), text.size());
    std::memset(buffer.data.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);

    thread_local dom::parser kept;
    dom::parser oneOff;
    dom::parser& domParser = text.size() <= kKeepParserUpTo ? kept : oneOff;
    dom::element root;
    const auto err = domParser.parse(buffer.data.get(), text.size(), false).get(root);
    if (!err) {
        thread_local KeyShapes shapes;
        shapes.clear();
        JsonValue result;
        try {
            TapeReader reader{domParser.doc.tape.get(), domParser.doc.string_buf.get(), Recycler::forThisThread(),
                              shapes};
            reader.value(result, 1, 1);  // the root word comes first
        } catch (const NestedTooDeep&) {
            refuse(text);
            throw JsonError("JSON parse error: nesting deeper than " + std::to_string(kMaxDepth));
        }
        return result;
    }
    if (err == simdjson::NUMBER_ERROR && !findJsonSyntaxFault(text, kMaxDepth)) {
        // Sound, with a number the fast road cannot hold.
        ShapeHints hints;
        return TokenReader{buffer.data.get(), hints}.document(text.size(), buffer.capacity);
    }
    refuse(text);
    // Sound to the scan, refused by simdjson on terms of its own.
    throw JsonError(std::string("JSON parse error: ") + simdjson::error_message(err));
}

}  // namespace

JsonValue parseJson(std::string_view text) { return parse(text, false); }

JsonValue parseJsonLenient(std::string_view text) { return parse(text, true); }

// ---- Writer ----

std::string dumpCompact(const OrderedJson& value) {
    try {
        return value.dump(-1, ' ', false, OrderedJson::error_handler_t::strict);
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(std::string("JSON write error: ") + e.what());
    }
}

}  // namespace platform
