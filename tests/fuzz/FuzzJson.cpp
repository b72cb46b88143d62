// The JSON reader: any text parses into a tree that holds together, or throws JsonError; nothing else.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/json/Json.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

// Walks the whole tree through the reader's own accessors and checks what they promise each other.
void walk(const platform::JsonValue& value, int depth) {
    require(depth <= 600);
    switch (value.kind()) {
        case platform::JsonKind::Array:
            require(value.elements().size() == value.size() && value.sequence().size() == value.size());
            for (const platform::JsonValue& element : value.elements()) walk(element, depth + 1);
            break;
        case platform::JsonKind::Object:
            require(value.members().size() == value.size() && value.sequence().size() == value.size());
            for (const auto& [key, member] : value.members()) {
                require(value.find(key) == &member);  // repeated keys keep one member
                walk(member, depth + 1);
            }
            break;
        case platform::JsonKind::Int:
            require(value.asLong() == value.asInt() && value.isNumber());
            break;
        case platform::JsonKind::Long:
            require(value.asLong() < INT32_MIN || value.asLong() > INT32_MAX);
            break;
        default:
            require(value.size() == 0);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (auto parse : {&platform::parseJson, &platform::parseJsonLenient}) {
        try {
            const platform::JsonValue tree = parse(text);
            walk(tree, 0);
            const platform::JsonValue copy = tree;
            walk(copy, 0);
        } catch (const platform::JsonError&) {
        }
    }
    return 0;
}
