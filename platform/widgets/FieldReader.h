#pragma once
// Reads a component's fields from its template node and rejects the ones nobody read (typos).
//
//   FieldReader r(node, "Text");
//   r.read("fontSize", fontSize_);
//   r.finish();   // throws on an unknown field
//
// A field of the wrong kind throws std::invalid_argument naming the component and the field.

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/json/Json.h"
#include "platform/widgets/Color.h"

namespace engine {

class FieldReader {
public:
    FieldReader(const platform::JsonValue& node, std::string component);

    // The field's value (marked as read), or nullptr when absent.
    const platform::JsonValue* take(std::string_view key);

    // Each read leaves `out` unchanged when the field is absent and returns whether it was present.
    bool read(std::string_view key, bool& out);
    bool read(std::string_view key, int& out);
    bool read(std::string_view key, float& out);
    bool read(std::string_view key, std::string& out);
    bool read(std::string_view key, Vec2& out);   // [x, y]
    bool read(std::string_view key, Color& out);  // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1
    // A name out of `names`; out is its index.
    bool readEnum(std::string_view key, std::initializer_list<std::string_view> names, int& out);

    // Throws std::invalid_argument when a field other than "type" was not read.
    void finish() const;

    [[noreturn]] void fail(std::string_view key, std::string_view what) const;
    const std::string& component() const { return component_; }

private:
    const platform::JsonValue& node_;
    std::string component_;
    std::set<std::string, std::less<>> used_;
};

}  // namespace engine
