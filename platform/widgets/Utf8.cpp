/*
 * Steps through UTF-8 text one character at a time, with every function relying on the same length
 * rule, so counting, splitting and cutting agree. Returned views point into the caller's text and
 * are valid only as long as its bytes.
 */
#include "platform/widgets/Utf8.h"

namespace engine::utf8 {

namespace {

// Byte length of the character starting at text[i].
std::size_t charLength(std::string_view text, std::size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    // C0 and C1 could only start overlong forms, and leads above F4 would pass U+10FFFF, so they
    // stay at one byte.
    if (lead >= 0xC2 && lead <= 0xDF) n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4;
    // This bound keeps the loop below inside the text. A cut-off E2 82 counts as two one-byte
    // characters.
    if (n == 1 || i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return 1;
    }
    return n;
}

}  // namespace

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = charLength(text, i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += charLength(text, i)) ++count;
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < count && i < text.size(); ++k) i += charLength(text, i);
    return text.substr(0, i);
}

std::string_view dropLast(std::string_view text) {
    std::size_t last = 0;
    // Ends with the start of the last character: for "a" followed by C3 A9, last is 1 and only "a"
    // remains.
    for (std::size_t i = 0; i < text.size(); i += charLength(text, i)) last = i;
    return text.substr(0, text.empty() ? 0 : last);
}

}  // namespace engine::utf8
