#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// AES-256 in CBC mode with zero padding: the plain bytes are filled with NUL bytes up to the next multiple of 16
// (nothing added when already a multiple, so an empty text gives no cipher bytes and the empty Base64 text).
// The key must be exactly 32 bytes and the vector 16 bytes; other sizes throw std::invalid_argument.
std::string aesEncryptToBase64(std::string_view plain, std::string_view key32, std::string_view iv16);

// The reverse. Every deciphered byte is returned: the zero padding stays as trailing NUL characters.
// nullopt when the text is not strict Base64, the cipher bytes are not whole blocks, or the key or vector
// has the wrong size.
std::optional<std::string> aesDecryptFromBase64(std::string_view b64, std::string_view key32, std::string_view iv16);

// Lets go of what the cipher library keeps for the calling thread. For a thread that lives until the process
// ends: the library's own cleanup at exit runs before such a thread is joined and cannot reach it then.
void releaseCipherThreadState();

}  // namespace platform
