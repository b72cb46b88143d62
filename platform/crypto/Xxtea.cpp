/*
 * Packs text into little-endian 32-bit words, adds a word with the byte count, enciphers all words
 * together as one XXTEA block and carries them as Base64. Decrypting runs the same steps backwards
 * and uses the count word both to cut off the zero fill and to notice a wrong key. The two cipher
 * functions change the vector in place and need at least two words, which their callers see to.
 */
#include "platform/crypto/Xxtea.h"

#include "platform/crypto/Base64.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;

using Key = std::array<std::uint32_t, 4>;

std::uint32_t loadLe(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

void storeLe(std::uint32_t v, char* p) {
    p[0] = static_cast<char>(v);
    p[1] = static_cast<char>(v >> 8);
    p[2] = static_cast<char>(v >> 16);
    p[3] = static_cast<char>(v >> 24);
}

// The zeroed buffer fills up short keys, so "ab" and "ab" followed by a NUL byte are the same key;
// bytes after the sixteenth are ignored.
Key makeKey(std::string_view key) {
    unsigned char bytes[16] = {};
    key.substr(0, 16).copy(reinterpret_cast<char*>(bytes), 16);
    return {loadLe(bytes), loadLe(bytes + 4), loadLe(bytes + 8), loadLe(bytes + 12)};
}

// Depends on the next word y, the previous word z, the round's sum and a key word picked by
// position and e. Unsigned wrap-around is part of the cipher.
std::uint32_t mix(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                  const Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void encipher(std::vector<std::uint32_t>& v, const Key& k) {
    const std::size_t n = v.size();
    // Short inputs get more rounds: 2 words give 6 + 52 / 2 = 32, 53 or more give 6.
    std::uint32_t rounds = static_cast<std::uint32_t>(6 + 52 / n);
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += kDelta;
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = 0; p < n; ++p) {
            const std::uint32_t y = v[p + 1 == n ? 0 : p + 1];
            // z takes the new value because it is the previous neighbour of the next word; for the
            // last word the next neighbour is v[0], already changed in this round.
            z = v[p] += mix(sum, y, z, p, e, k);
        }
    }
}

// Starts from the sum of the last round and goes from the last word to the first, so each
// subtraction sees the same neighbours and sum as the matching addition did.
void decipher(std::vector<std::uint32_t>& v, const Key& k) {
    const std::size_t n = v.size();
    std::uint32_t rounds = static_cast<std::uint32_t>(6 + 52 / n);
    std::uint32_t sum = rounds * kDelta;
    std::uint32_t y = v[0];
    while (rounds-- > 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = n; p-- > 0;) {
            const std::uint32_t z = v[p == 0 ? n - 1 : p - 1];
            y = v[p] -= mix(sum, y, z, p, e, k);
        }
        sum -= kDelta;
    }
}

}  // namespace

std::string xxteaEncryptToBase64(std::string_view text, std::string_view key) {
    if (text.empty()) return {};
    // The length has to fit the 32-bit count word.
    if (text.size() > UINT32_MAX - 4) throw std::length_error("XXTEA input too large");
    // 5 bytes make 2 data words, so 3 words with the count.
    const std::size_t dataWords = (text.size() + 3) / 4;
    std::vector<std::uint32_t> v(dataWords + 1, 0);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size(); ++i) v[i / 4] |= std::uint32_t{in[i]} << (8 * (i % 4));
    v[dataWords] = static_cast<std::uint32_t>(text.size());

    encipher(v, makeKey(key));

    std::string bytes(v.size() * 4, '\0');
    for (std::size_t i = 0; i < v.size(); ++i) storeLe(v[i], bytes.data() + 4 * i);
    return base64Encode(bytes);
}

std::optional<std::string> xxteaDecryptFromBase64(std::string_view b64, std::string_view key) {
    std::optional<std::string> bytes = base64Decode(b64);
    if (!bytes) return std::nullopt;
    if (bytes->empty()) return std::string{};
    if (bytes->size() % 4 != 0 || bytes->size() < 8) return std::nullopt;

    std::vector<std::uint32_t> v(bytes->size() / 4);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes->data());
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = loadLe(in + 4 * i);

    decipher(v, makeKey(key));

    // With 3 words the room is 8 bytes, so counts 5 to 8 pass; a count of 4 would have needed just
    // one data word.
    const std::size_t room = (v.size() - 1) * 4;
    const std::size_t count = v.back();
    // The count must land in the last data word; anything else means the key or the text is wrong.
    if (count > room || count + 4 <= room) return std::nullopt;
    std::string out(room, '\0');
    for (std::size_t i = 0; i + 1 < v.size(); ++i) storeLe(v[i], out.data() + 4 * i);
    out.resize(count);
    return out;
}

}  // namespace platform
