/*
 * Converts bytes to padded Base64 text and back. Both directions go through a 24-bit number that
 * holds three bytes or four 6-bit digits: the encoder looks its digits up in the alphabet, the
 * decoder in a reverse table built from that alphabet at compile time. The output string gets its
 * exact size before the loops, which then write through a raw pointer, so the size formulas and
 * the loops must stay in step.
 */
#include "platform/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint8_t kInvalid = 0xFF;

// Inverts the alphabet: 'A' maps to 0 and '/' to 63. Any byte outside it, '=' included, keeps
// kInvalid, which is how the decoder notices a '=' in the middle of a text.
constexpr std::array<std::uint8_t, 256> makeReverse() {
    std::array<std::uint8_t, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}

constexpr std::array<std::uint8_t, 256> kReverse = makeReverse();

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.resize((bytes.size() + 2) / 3 * 4);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() / 3 * 3;
    char* o = out.data();
    for (std::size_t i = 0; i < whole; i += 3) {
        const std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = kAlphabet[v & 63];
        o += 4;
    }
    const std::size_t rest = bytes.size() - whole;
    if (rest != 0) {
        // The missing low bytes count as zero. The single byte 0x4D gives 0x4D0000, digits 19 and
        // 16, so "TQ==".
        std::uint32_t v = std::uint32_t{in[whole]} << 16;
        if (rest == 2) v |= std::uint32_t{in[whole + 1]} << 8;
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        o[3] = '=';
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t pad = 0;
    if (!text.empty() && text.back() == '=') pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

    std::string out;
    // "TQ==" gives 4 / 4 * 3 - 2 = 1 byte; the empty text gives 0.
    out.resize(text.size() / 4 * 3 - pad);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    // A padded last group stays out of the main loop, because '=' has no digit value and would be
    // refused there.
    const std::size_t body = pad == 0 ? text.size() : text.size() - 4;
    char* o = out.data();
    for (std::size_t i = 0; i < body; i += 4) {
        const std::uint8_t a = kReverse[in[i]], b = kReverse[in[i + 1]], c = kReverse[in[i + 2]],
                           d = kReverse[in[i + 3]];
        if (((a | b | c | d) & 0xC0) != 0) return std::nullopt;  // kInvalid has these bits set
        const std::uint32_t v = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6) | d;
        o[0] = static_cast<char>(v >> 16);
        o[1] = static_cast<char>(v >> 8);
        o[2] = static_cast<char>(v);
        o += 3;
    }
    if (pad != 0) {
        const std::size_t i = body;
        const std::uint8_t a = kReverse[in[i]], b = kReverse[in[i + 1]];
        const std::uint8_t c = pad == 1 ? kReverse[in[i + 2]] : 0;
        if (((a | b | c) & 0xC0) != 0) return std::nullopt;
        // The bits the padding hides must be zero, so each byte string has exactly one text.
        if (pad == 2 && (b & 0x0F) != 0) return std::nullopt;
        // Three digits carry 18 bits for 16 bits of data, which leaves two spare; two digits carry
        // 12 for 8, which leaves four.
        if (pad == 1 && (c & 0x03) != 0) return std::nullopt;
        const std::uint32_t v = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6);
        o[0] = static_cast<char>(v >> 16);
        if (pad == 1) o[1] = static_cast<char>(v >> 8);
    }
    return out;
}

}  // namespace platform
