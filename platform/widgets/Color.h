#pragma once
// RGBA colour in floats 0..1 and the "#RRGGBB" / "#RRGGBBAA" notation used by texts and templates.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // From 0..255 channels.
    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

// "#RRGGBB" or "#RRGGBBAA", hex digits in either case; anything else gives nullopt.
std::optional<Color> parseHtmlColor(std::string_view text);

// A channel as a byte: rounded, clamped to 0..255 (NaN gives 0).
int colorChannelByte(float channel);
// Eight upper-case hex digits "RRGGBBAA" / six "RRGGBB", without "#".
std::string toHtmlStringRGBA(const Color& c);
std::string toHtmlStringRGB(const Color& c);

}  // namespace engine
