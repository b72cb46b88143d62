/*
 * Hashes the bytes with OpenSSL's one-call digest and writes the 16 result bytes as 32 lowercase
 * hex digits, high half first; a failed digest throws, so no partial text is returned.
 */
#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform {

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 15]);
    }
    return out;
}

}  // namespace platform
