#pragma once
// Tokens and password verifiers. Tokens come from the system's CSPRNG; the database keeps only their digests,
// and passwords only as salted, stretched hashes.

#include <string>
#include <string_view>

namespace server {

// 32 random bytes as 64 lowercase hexadecimal digits. Throws std::runtime_error when the CSPRNG fails.
std::string newToken();

// SHA-256 of the bytes, as lowercase hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

// 16 random bytes.
std::string newSalt();

// PBKDF2-HMAC-SHA256 of the password under the salt.
std::string passwordHash(std::string_view password, std::string_view salt, int iterations);

// Constant-time comparison of two byte strings.
bool sameBytes(std::string_view a, std::string_view b);

inline constexpr int kPasswordIterations = 10000;

}  // namespace server
