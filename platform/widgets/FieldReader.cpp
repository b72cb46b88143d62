/*
 * Reads typed values out of one JSON object and remembers which keys were asked for. The read
 * overloads and readEnum fetch through take(), which marks a present key; a value of the wrong
 * kind ends in fail(), which throws. finish() has to come after the last read, because it rejects
 * what is unmarked by then.
 */
#include "platform/widgets/FieldReader.h"

#include <stdexcept>

namespace engine {

// The node is kept by reference and must outlive the reader; the component name is owned and
// serves only the error messages.
FieldReader::FieldReader(const platform::JsonValue& node, std::string component)
    : node_(node), component_(std::move(component)) {
    if (!node_.isObject()) throw std::invalid_argument(component_ + ": the component node is not an object");
}

const platform::JsonValue* FieldReader::take(std::string_view key) {
    const platform::JsonValue* v = node_.find(key);
    // Marked before its kind is checked, and also for callers that parse the value themselves.
    if (v) used_.emplace(key);
    return v;
}

void FieldReader::fail(std::string_view key, std::string_view what) const {
    throw std::invalid_argument(component_ + ": field \"" + std::string(key) + "\" " + std::string(what));
}

bool FieldReader::read(std::string_view key, bool& out) {
    const platform::JsonValue* v = take(key);
    if (!v) return false;
    if (!v->isBool()) fail(key, "must be true or false");
    out = v->asBool();
    return true;
}

bool FieldReader::read(std::string_view key, int& out) {
    const platform::JsonValue* v = take(key);
    if (!v) return false;
    if (!v->isInt()) fail(key, "must be a 32-bit integer");
    out = v->asInt();
    return true;
}

bool FieldReader::read(std::string_view key, float& out) {
    const platform::JsonValue* v = take(key);
    if (!v) return false;
    if (!v->isNumber()) fail(key, "must be a number");
    out = static_cast<float>(v->asDouble());
    return true;
}

bool FieldReader::read(std::string_view key, std::string& out) {
    const platform::JsonValue* v = take(key);
    if (!v) return false;
    if (!v->isString()) fail(key, "must be a string");
    out = v->asString();
    return true;
}

bool FieldReader::read(std::string_view key, Vec2& out) {
    const platform::JsonValue* v = take(key);
    if (!v) return false;
    // The kind and size tests come first so that the elements are indexed only in an array of two.
    if (!v->isArray() || v->size() != 2 || !(*v)[0].isNumber() || !(*v)[1].isNumber())
        fail(key, "must be [x, y]");
    out = {static_cast<float>((*v)[0].asDouble()), static_cast<float>((*v)[1].asDouble())};
    return true;
}

bool FieldReader::read(std::string_view key, Color& out) {
    const platform::JsonValue* v = take(key);
    if (!v) return false;
    if (v->isString()) {
        auto c = parseHtmlColor(v->asString());
        if (!c) fail(key, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
        out = *c;
        return true;
    }
    if (v->isArray() && (v->size() == 3 || v->size() == 4)) {
        // A three-number list leaves the fourth entry at 1, so the colour is opaque. Numbers are
        // taken as they are, without clamping to 0..1.
        float ch[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].isNumber()) fail(key, "must hold numbers");
            ch[i] = static_cast<float>((*v)[i].asDouble());
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    fail(key, "must be a colour text or [r, g, b, a]");
}

// The result is a position in `names`, which callers cast to an enum, so the list must follow the
// enum's order: "Vertical" in {"Horizontal", "Vertical"} gives 1. On failure `out` is untouched.
bool FieldReader::readEnum(std::string_view key, std::initializer_list<std::string_view> names, int& out) {
    const platform::JsonValue* v = take(key);
    if (!v) return false;
    if (v->isString()) {
        int i = 0;
        for (std::string_view n : names) {
            if (n == v->asString()) {
                out = i;
                return true;
            }
            ++i;
        }
    }
    // Reached by an unknown name and by a value that is not a string alike.
    std::string allowed;
    for (std::string_view n : names) {
        if (!allowed.empty()) allowed += ", ";
        allowed += n;
    }
    fail(key, "must be one of " + allowed);
}

void FieldReader::finish() const {
    for (const auto& [key, value] : node_.members()) {
        // "type" is exempt, so components need not read it.
        if (key == "type" || used_.contains(key)) continue;
        throw std::invalid_argument(component_ + ": unknown field \"" + key + "\"");
    }
}

}  // namespace engine
