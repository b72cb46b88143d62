/*
 * Turns colour text into Color values and back, draws a list index and converts JSON values to
 * BigInteger. GetColor is the centre of the colour part: text starting with '#' goes through
 * parseHexColor, other text through a linear search of kNamedColors, and a miss in either ends in
 * white. The colour parsers report bad input by an empty optional, whereas the JSON conversion
 * throws.
 */
#include "core/CommonUtil.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/random/Random.h"

// ---- Colours ----

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// The colour names the rich-text and style parser knows.
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},    {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},   {"lime", {0, 255, 0, 255}},      {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}},  {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},        {"orange", {255, 165, 0, 255}},  {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},     {"green", {0, 128, 0, 255}},     {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},       {"teal", {0, 128, 128, 255}},    {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Takes the digits without the '#'. The length check also keeps hex[i + 1] in bounds, because both
// accepted lengths are even.
std::optional<Color> parseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        std::optional<int> hi = hexDigit(hex[i]);
        std::optional<int> lo = hexDigit(hex[i + 1]);
        if (!hi || !lo) return std::nullopt;
        // For "2BFF00" the first pair gives 2 * 16 + 11 = 43, hence {43, 255, 0, 255}.
        channels[i / 2] = static_cast<uint8_t>(*hi * 16 + *lo);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

}  // namespace

Color CommonUtil::GetColor(std::string_view str) {
    // A bad hex text gives white at once and is not tried as a name.
    if (!str.empty() && str.front() == '#') return parseHexColor(str.substr(1)).value_or(Color::white());
    for (const NamedColor& named : kNamedColors)
        if (equalsIgnoreCase(named.name, str)) return named.color;
    return Color::white();
}

std::string CommonUtil::GetColorString(std::string_view str, const Color& color) {
    // Eight hex digits plus the terminator snprintf writes.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    std::string out;
    // The markup adds 25 characters: 8 for the opening tag up to '#', 8 digits, 1 for '>' and 8
    // for the closing tag.
    out.reserve(str.size() + 25);
    out.append("<color=#").append(hex, 8).append(">").append(str).append("</color>");
    return out;
}

Color CommonUtil::getColorByQuality(int quality) {
    switch (quality) {
    case 1: return GetColor("#2BFF00");
    case 2: return GetColor("#08EBFF");
    case 3: return GetColor("#C678FF");
    case 4: return GetColor("#FFAD3E");
    case 5: return GetColor("#FF2500");
    default: return GetColor("#FFFFFF");
    }
}

// ---- Random draws ----

int CommonUtil::RandomListIndex(int listCount) {
    // An empty list also gives 0, so callers must check for emptiness before indexing with the
    // result.
    if (listCount <= 0) return 0;
    // The range includes both ends: a count of 3 draws 1 to 3 and returns 0 to 2.
    return platform::currentRandom().range(1, listCount) - 1;
}

// ---- Conversion ----

BigInteger CommonUtil::LoadJsonDataToInt(const platform::JsonValue& data) {
    switch (data.kind()) {
    case platform::JsonKind::Long:
    case platform::JsonKind::Int:
        return BigInteger(static_cast<long long>(data.asLong()));
    case platform::JsonKind::String: {
        // Text is parsed straight to BigInteger, so large amounts keep digits that a double would
        // lose.
        std::optional<BigInteger> parsed = BigInteger::tryParse(data.asString());
        if (!parsed) throw platform::JsonError("not a decimal integer: \"" + data.asString() + "\"");
        return std::move(*parsed);
    }
    case platform::JsonKind::Double: {
        double v = data.asDouble();
        // Infinity and NaN have no integer value, so they are rejected before the conversion.
        if (!std::isfinite(v)) throw platform::JsonError("number out of range");
        return BigInteger::fromDouble(v);
    }
    case platform::JsonKind::Bool:
    case platform::JsonKind::Object:
    case platform::JsonKind::Array:
        return BigInteger();
    case platform::JsonKind::Null:
        // Leaves the switch for the throw below, so null is an error and not 0.
        break;
    }
    throw platform::JsonError("null where a number is expected");
}
