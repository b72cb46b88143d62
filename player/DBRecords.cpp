/*
 * Turns the stored player record into compact JSON text and back. Both directions run through the
 * records' own visit methods: Writer is a visitor that appends each field to one growing string,
 * and Reader is a visitor that looks each key up in a parsed object and hands the value to
 * readValue. Nested records and lists recurse through Writer::value on the way out and through
 * readValue on the way in. Whatever cannot be written or read ends in a SaveFormatError, so
 * neither direction returns a half-built result.
 */
#include "player/DBRecords.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <limits>
#include <type_traits>

namespace {

using platform::JsonValue;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not one (overlong forms, surrogates and
// code points past U+10FFFF included).
size_t utf8Length(std::string_view text, size_t i) {
    // The cast to unsigned matters: a plain char may be signed, and bytes from 0x80 up would then
    // compare as negative numbers.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t n;
    uint32_t cp;
    if (lead < 0x80) return 1;
    // Two-byte leads start at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms, so the
    // two-byte case needs no range check at the end.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the continuation bytes are read, so a sequence cut off at the end of the text
    // gives 0 instead of a read past it.
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For E2 82 AC the lead leaves 0x2, then 0x82 gives
        // 0x82 and 0xAC gives 0x20AC, the euro sign.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return n;
}

// Compact JSON straight into one text: the save is written every second, and building a tree of
// thousands of small objects first costs more than the cipher.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    template <class T>
    void operator()(const char* key, const T& field) {
        // An empty optional writes neither key nor null. As member is not called for it, it leaves
        // no stray comma either.
        if constexpr (IsOptional<T>::value) {
            if (field) member(key, *field);
        } else {
            member(key, field);
        }
    }

    // Picks the JSON form by the exact C++ type. A type that is not one of the two integers, a
    // string or a vector is taken for a record and must have a visit method, so a bool or double
    // field does not compile.
    template <class T>
    void value(const T& v) {
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
            char buffer[24];
            // The longest value, the lowest int64_t, takes 20 characters, so the conversion always
            // fits. to_chars adds no terminator, hence the append up to end.
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
            (void)ec;
            out_.append(buffer, end);
        } else if constexpr (std::is_same_v<T, std::string>) {
            text(v);
        } else if constexpr (IsVector<T>::value) {
            out_ += '[';
            bool first = true;
            for (const auto& element : v) {
                if (!first) out_ += ',';
                first = false;
                value(element);
            }
            out_ += ']';
        } else {
            out_ += '{';
            // A nested object needs its own Writer because first_ belongs to one brace level; both
            // append to the same string.
            Writer inner(out_);
            const_cast<T&>(v).visit(inner);  // visiting only reads here
            out_ += '}';
        }
    }

private:
    template <class T>
    void member(const char* key, const T& v) {
        // The comma goes before a member and not after it, since it is not known in advance
        // whether a later optional will be present.
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += key;  // field names need no escaping
        out_ += "\":";
        value(v);
    }

    // Escaped as the platform's compact writer does; text that is not UTF-8 cannot be written.
    void text(std::string_view s) {
        static const char* hex = "0123456789abcdef";
        out_ += '"';
        for (size_t i = 0; i < s.size();) {
            // Plain ASCII goes out in one piece.
            size_t run = i;
            while (run < s.size()) {
                const unsigned char r = static_cast<unsigned char>(s[run]);
                if (r < 0x20 || r >= 0x80 || r == '"' || r == '\\') break;
                ++run;
            }
            if (run > i) {
                out_.append(s.substr(i, run - i));
                i = run;
                continue;
            }
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= 0x80) {
                const size_t n = utf8Length(s, i);
                // Thrown in the middle of writing; the partial text is lost with the unwinding of
                // toJson, so the caller gets the exception and no JSON.
                if (n == 0) throw SaveFormatError("a text of the save is not UTF-8");
                out_.append(s.substr(i, n));
                i += n;
                continue;
            }
            switch (c) {
                case '"': out_ += "\\\""; break;
                case '\\': out_ += "\\\\"; break;
                case '\b': out_ += "\\b"; break;
                case '\f': out_ += "\\f"; break;
                case '\n': out_ += "\\n"; break;
                case '\r': out_ += "\\r"; break;
                case '\t': out_ += "\\t"; break;
                default:
                    if (c < 0x20) {
                        out_ += "\\u00";
                        out_ += hex[c >> 4];
                        out_ += hex[c & 15];
                    } else {
                        out_ += static_cast<char>(c);
                    }
            }
            ++i;
        }
        out_ += '"';
    }

    std::string& out_;
    bool first_ = true;
};

// Declared ahead because Reader calls it while its own definition creates a Reader for nested
// objects.
template <class T>
void readValue(const JsonValue& json, T& out, const char* key);

class Reader {
public:
    explicit Reader(const JsonValue& object) : object_(object) {}
    template <class T>
    void operator()(const char* key, T& field) {
        // Lookup is by name, so the order of keys in the save does not matter, and a key that no
        // field asks for is ignored.
        const JsonValue* member = object_.find(key);
        // A missing key, or one set to null, keeps the field's default.
        if (member == nullptr || member->isNull()) return;
        readValue(*member, field, key);
    }

private:
    const JsonValue& object_;
};

// The key is the innermost one being read. A bad id inside a list of records is reported as "id",
// without the name of the list; a bad plain element is reported under the list's key.
[[noreturn]] void fail(const char* key, const char* what) {
    throw SaveFormatError(std::string("save key \"") + key + "\": " + what);
}

template <class Int>
Int readInteger(const JsonValue& json, const char* key) {
    int64_t wide = 0;
    if (json.isOutOfRangeInteger()) fail(key, "out of range");
    if (json.isInteger()) {
        wide = json.asLong();
    } else if (json.isDouble()) {
        // A number written with an exponent but no fraction (1e3) is still a whole number.
        double d = json.asDouble();
        if (!std::isfinite(d) || std::trunc(d) != d) fail(key, "not a whole number");
        // The bound lies just inside the int64_t range, about 9.22e18, and must come before the
        // cast, because converting a double that does not fit is undefined.
        if (d < -9.2e18 || d > 9.2e18) fail(key, "out of range");
        wide = static_cast<int64_t>(d);
    } else {
        fail(key, "not a number");
    }
    // Narrows to the field's own width: 3000000000 passes for an int64_t field but is out of range
    // for an int32_t one.
    if (wide < std::numeric_limits<Int>::min() || wide > std::numeric_limits<Int>::max()) fail(key, "out of range");
    return static_cast<Int>(wide);
}

template <class T>
void readValue(const JsonValue& json, T& out, const char* key) {
    if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        out = readInteger<T>(json, key);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.isString()) fail(key, "not a text");
        out = json.asString();
    } else if constexpr (IsOptional<T>::value) {
        // Filled first and moved in afterwards, so the optional becomes present only once its
        // value has been read completely.
        typename T::value_type inner{};
        readValue(json, inner, key);
        out = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!json.isArray()) fail(key, "not a list");
        out.clear();
        out.reserve(json.size());
        // Elements go straight to readValue and skip the null check that Reader makes for members.
        // An empty list still gives a present, empty vector.
        for (const JsonValue& element : json.elements()) {
            typename T::value_type item{};
            readValue(element, item, key);
            out.push_back(std::move(item));
        }
    } else {
        if (!json.isObject()) fail(key, "not an object");
        Reader reader(json);
        out.visit(reader);
    }
}

}  // namespace

std::string DBPlayer::toJson() const {
    std::string out;
    // Only a starting capacity to save early reallocations; the text may grow past it. A player
    // with no field set comes out as "{}".
    out.reserve(4096);
    Writer(out).value(*this);
    return out;
}

std::optional<DBPlayer> DBPlayer::fromJson(const JsonValue& root) {
    if (root.isNull()) return std::nullopt;
    DBPlayer player;
    // The root has no key of its own, so "(save)" stands in for it in error messages.
    readValue(root, player, "(save)");
    return player;
}
