/*
 * Compares, decodes and escapes text byte by byte under ASCII rules, whatever the locale.
 */
#include "server/Text.h"

namespace server {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Bytes beyond ASCII have to match exactly, since lowerAscii changes only A to Z.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string loggable(std::string_view text, std::size_t maxBytes) {
    static const char hex[] = "0123456789abcdef";
    bool cut = text.size() > maxBytes;
    // The limit counts input bytes, before escaping, so the result can grow to four times maxBytes
    // plus the mark.
    if (cut) text = text.substr(0, maxBytes);
    std::string out;
    out.reserve(text.size());
    // An unsigned byte keeps the table index within 0 to 15; a newline, 0x0A, gives digits 0 and
    // a.
    for (unsigned char c : text) {
        if (c < 0x20 || c >= 0x7F || c == '\\') {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    if (cut) out += "…";
    return out;
}

}  // namespace server
