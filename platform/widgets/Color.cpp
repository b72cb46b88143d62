/*
 * Converts between float colours and hex text, one byte per channel. Parsing goes through hexDigit
 * into bytes and then Color::fromBytes; formatting goes through colorChannelByte, which rounds and
 * clamps, into appendByte.
 */
#include "platform/widgets/Color.h"

#include <cmath>

namespace engine {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendByte(std::string& out, int v) {
    static const char digits[] = "0123456789ABCDEF";
    out.push_back(digits[(v >> 4) & 15]);
    out.push_back(digits[v & 15]);
}

}  // namespace

std::optional<Color> parseHtmlColor(std::string_view text) {
    // These two lengths guarantee that the indexing below stays inside the text.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the six-digit form, which fills three entries, comes out opaque.
    int bytes[4] = {0, 0, 0, 255};
    const std::size_t count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const int hi = hexDigit(text[1 + 2 * i]);
        const int lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For "80" this is 8 * 16 + 0 = 128.
        bytes[i] = hi * 16 + lo;
    }
    return Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

int colorChannelByte(float channel) {
    if (!(channel > 0.0f)) return 0;  // also NaN
    if (channel >= 1.0f) return 255;
    // Out-of-range values are gone by now; 0.5 gives 127.5, which lround takes to 128.
    return static_cast<int>(std::lround(channel * 255.0f));
}

std::string toHtmlStringRGBA(const Color& c) {
    std::string out;
    appendByte(out, colorChannelByte(c.r));
    appendByte(out, colorChannelByte(c.g));
    appendByte(out, colorChannelByte(c.b));
    appendByte(out, colorChannelByte(c.a));
    return out;
}

std::string toHtmlStringRGB(const Color& c) {
    return toHtmlStringRGBA(c).substr(0, 6);
}

}  // namespace engine
