#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Corrected block TEA over the bytes of `text` followed by one little-endian word holding their count; the key is
// its first 16 bytes, zero-filled when shorter. Returns the Base64 of every enciphered word; an empty text gives
// the empty text.
std::string xxteaEncryptToBase64(std::string_view text, std::string_view key);

// The reverse. The empty text gives the empty text; nullopt when the Base64 is not strict, the bytes are not
// whole words (at least two), or the deciphered count word does not fit the data (a wrong key, as a rule).
std::optional<std::string> xxteaDecryptFromBase64(std::string_view b64, std::string_view key);

}  // namespace platform
