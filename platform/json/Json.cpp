#include "platform/json/Json.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

#include <simdjson.h>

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

static_assert(static_cast<int>(JsonKind::Object) == 7, "the payload's alternatives follow JsonKind");

JsonValue JsonValue::makeBool(bool v) {
    JsonValue j;
    j.payload_.emplace<bool>(v);
    return j;
}

JsonValue JsonValue::makeInt(int32_t v) {
    JsonValue j;
    j.payload_.emplace<int32_t>(v);
    return j;
}

JsonValue JsonValue::makeLong(int64_t v) {
    JsonValue j;
    j.payload_.emplace<int64_t>(v);
    return j;
}

JsonValue JsonValue::makeDouble(double v) {
    JsonValue j;
    j.payload_.emplace<double>(v);
    return j;
}

JsonValue JsonValue::makeString(std::string v) {
    JsonValue j;
    j.payload_.emplace<std::string>(std::move(v));
    return j;
}

JsonValue JsonValue::makeArray(std::vector<JsonValue> elements) {
    JsonValue j;
    j.payload_.emplace<Elements>(std::move(elements));
    return j;
}

JsonValue JsonValue::makeObject(std::vector<Member> members) {
    JsonValue j;
    j.payload_.emplace<Members>().reserve(members.size());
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
    if (const bool* v = std::get_if<bool>(&payload_)) return *v;
    wrongKind("bool", kind());
}

int32_t JsonValue::asInt() const {
    if (const int32_t* v = std::get_if<int32_t>(&payload_)) return *v;
    wrongKind("int", kind());
}

int64_t JsonValue::asLong() const {
    if (const int32_t* v = std::get_if<int32_t>(&payload_)) return *v;
    if (const int64_t* v = std::get_if<int64_t>(&payload_)) return *v;
    wrongKind("int or long", kind());
}

double JsonValue::asDouble() const {
    if (const double* v = std::get_if<double>(&payload_)) return *v;
    if (const int32_t* v = std::get_if<int32_t>(&payload_)) return *v;
    if (const int64_t* v = std::get_if<int64_t>(&payload_)) return static_cast<double>(*v);
    wrongKind("number", kind());
}

const std::string& JsonValue::asString() const {
    if (const std::string* v = std::get_if<std::string>(&payload_)) return *v;
    wrongKind("string", kind());
}

size_t JsonValue::size() const {
    if (const Elements* v = std::get_if<Elements>(&payload_)) return v->size();
    if (const Members* v = std::get_if<Members>(&payload_)) return v->size();
    return 0;
}

const JsonValue& JsonValue::operator[](size_t index) const {
    if (const Elements* v = std::get_if<Elements>(&payload_)) {
        if (index < v->size()) return (*v)[index];
    } else if (const Members* m = std::get_if<Members>(&payload_)) {
        if (index < m->size()) return (*m)[index].second;
    } else {
        wrongKind("array or object", kind());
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
    const Members* members = std::get_if<Members>(&payload_);
    if (!members) return nullptr;
    for (const auto& m : *members) {
        if (m.first == key) return &m.second;
    }
    return nullptr;
}

const std::vector<JsonValue>& JsonValue::elements() const {
    if (const Elements* v = std::get_if<Elements>(&payload_)) return *v;
    wrongKind("array", kind());
}

const std::vector<JsonValue::Member>& JsonValue::members() const {
    if (const Members* v = std::get_if<Members>(&payload_)) return *v;
    wrongKind("object", kind());
}

std::vector<const JsonValue*> JsonValue::sequence() const {
    std::vector<const JsonValue*> out;
    if (const Elements* elements = std::get_if<Elements>(&payload_)) {
        out.reserve(elements->size());
        for (const auto& e : *elements) out.push_back(&e);
    } else if (const Members* members = std::get_if<Members>(&payload_)) {
        out.reserve(members->size());
        for (const auto& m : *members) out.push_back(&m.second);
    } else {
        wrongKind("array or object", kind());
    }
    return out;
}

void JsonValue::push(JsonValue v) {
    Elements* elements = std::get_if<Elements>(&payload_);
    if (!elements) wrongKind("array", kind());
    elements->push_back(std::move(v));
}

void JsonValue::set(std::string key, JsonValue v) {
    Members* members = std::get_if<Members>(&payload_);
    if (!members) wrongKind("object", kind());
    for (auto& m : *members) {
        if (m.first == key) {
            m.second = std::move(v);
            return;
        }
    }
    members->emplace_back(std::move(key), std::move(v));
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

// ---- Reader ----

// Fills values in place, so that a parsed tree is built without moving its values around.
class JsonTreeBuilder {
public:
    static std::vector<JsonValue::Member>& object(JsonValue& v) { return v.payload_.emplace<JsonValue::Members>(); }
    static std::vector<JsonValue>& array(JsonValue& v) { return v.payload_.emplace<JsonValue::Elements>(); }
    static void string(JsonValue& v, std::string_view s) { v.payload_.emplace<std::string>(s); }
    template <typename T>
    static void scalar(JsonValue& v, T x) { v.payload_.emplace<T>(x); }

    static JsonValue object(std::vector<JsonValue::Member>&& members) {
        JsonValue out;
        out.payload_.emplace<JsonValue::Members>(std::move(members));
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

[[noreturn]] void tooDeep() { throw JsonError("JSON parse error: nesting deeper than " + std::to_string(kMaxDepth)); }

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

// The fast road: simdjson's validating parser, whose tape already tells integers (by their text) from
// doubles. It cannot hold an integer beyond 64 bits; such documents, and every error, go the second
// road below, which reads token texts and reports where a fault is.
struct TapeReader {
    static bool sameKey(const std::string& a, std::string_view b) {
        return a.size() == b.size() && (b.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), b.size()) == 0));
    }

    void walk(JsonValue& out, dom::element e, int depth) {
        if (depth > kMaxDepth) tooDeep();
        switch (e.type()) {
        case dom::element_type::OBJECT: {
            const dom::object obj(e);
            auto& members = JsonTreeBuilder::object(out);
            // Reserved in full, so the slots stay where they are while their values are read.
            members.reserve(obj.size());
            // Large objects look repeated keys up through an index; its keys view the names in the tape
            // and in `members`, whose strings stay put since the vector never grows past its reserve.
            std::optional<std::unordered_map<std::string_view, size_t>> index;
            for (dom::key_value_pair field : obj) {
                // A repeated key: the last value wins, at the first one's place.
                JsonValue* slot = nullptr;
                if (!index && members.size() < kIndexFrom) {
                    for (auto& m : members) {
                        if (sameKey(m.first, field.key)) {
                            slot = &m.second;
                            break;
                        }
                    }
                } else {
                    if (!index) {
                        index.emplace();
                        for (size_t i = 0; i < members.size(); ++i) index->emplace(members[i].first, i);
                    }
                    auto [it, added] = index->try_emplace(field.key, members.size());
                    if (!added) slot = &members[it->second].second;
                }
                if (slot) {
                    *slot = JsonValue();
                } else {
                    slot = &members.emplace_back(std::string(field.key), JsonValue()).second;
                }
                walk(*slot, field.value, depth + 1);
            }
            return;
        }
        case dom::element_type::ARRAY: {
            const dom::array arr(e);
            auto& elements = JsonTreeBuilder::array(out);
            elements.reserve(arr.size());
            for (dom::element child : arr) walk(elements.emplace_back(), child, depth + 1);
            return;
        }
        case dom::element_type::INT64: {
            const int64_t n = int64_t(e);
            if (n >= INT32_MIN && n <= INT32_MAX) {
                JsonTreeBuilder::scalar<int32_t>(out, static_cast<int32_t>(n));
            } else {
                JsonTreeBuilder::scalar<int64_t>(out, n);
            }
            return;
        }
        case dom::element_type::UINT64: JsonTreeBuilder::scalar<int32_t>(out, 0); return;  // beyond 64 signed bits
        case dom::element_type::DOUBLE: JsonTreeBuilder::scalar<double>(out, double(e)); return;
        case dom::element_type::STRING: JsonTreeBuilder::string(out, std::string_view(e)); return;
        case dom::element_type::BOOL: JsonTreeBuilder::scalar<bool>(out, bool(e)); return;
        case dom::element_type::NULL_VALUE: out = JsonValue(); return;
        }
        throw JsonError("JSON parse error: unknown value");
    }
};

// The second road: simdjson's on-demand parser over the token texts.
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
            if (isIntegerText(token)) return JsonValue::makeInt(0);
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
        JsonValue result;
        TapeReader{}.walk(result, root, 1);
        return result;
    }

    ShapeHints hints;
    TokenReader second{buffer.data.get(), hints};
    if (err == simdjson::NUMBER_ERROR) return second.document(text.size(), buffer.capacity);
    // Any other fault: the second road tells where it is; should it find none, the first verdict holds.
    second.document(text.size(), buffer.capacity);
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
