/*
 * Enciphers text with AES-256 in CBC mode into Base64, and back again, both directions sharing one
 * routine that works on whole blocks. The text is filled up with zero bytes and its length is not
 * recorded, so deciphering returns the fill along with the text. Enciphering reports failure by
 * throwing, deciphering by nullopt.
 */
#include "platform/crypto/Aes.h"

#include "platform/crypto/Base64.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

constexpr std::size_t kBlock = 16;
constexpr std::size_t kKeySize = 32;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Runs the cipher over whole blocks; padding is ours, so OpenSSL's is off.
bool runCbc(bool encrypt, const unsigned char* in, std::size_t size, unsigned char* out, std::string_view key,
            std::string_view iv) {
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return false;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    // OpenSSL takes key and vector as bare pointers without lengths, so both callers check the
    // sizes first.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return false;
    if (EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) return false;
    if (size == 0) return true;
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &written, in, static_cast<int>(size)) != 1) return false;
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &tail) != 1) return false;
    // Without padding the output is exactly as long as the input.
    return static_cast<std::size_t>(written + tail) == size;
}

}  // namespace

std::string aesEncryptToBase64(std::string_view plain, std::string_view key32, std::string_view iv16) {
    if (key32.size() != kKeySize) throw std::invalid_argument("AES-256 key must be 32 bytes");
    if (iv16.size() != kBlock) throw std::invalid_argument("AES initialisation vector must be 16 bytes");
    // OpenSSL counts in int; the spare block leaves room for rounding up.
    if (plain.size() > static_cast<std::size_t>(INT32_MAX) - kBlock) throw std::length_error("AES input too large");

    // Rounds up to whole blocks: 17 bytes become 32, while 16 stay 16 and 0 stay 0.
    const std::size_t padded = (plain.size() + kBlock - 1) / kBlock * kBlock;
    std::string buffer(padded, '\0');
    plain.copy(buffer.data(), plain.size());
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    if (!runCbc(true, bytes, padded, bytes, key32, iv16)) throw std::runtime_error("AES encipherment failed");
    return base64Encode(buffer);
}

std::optional<std::string> aesDecryptFromBase64(std::string_view b64, std::string_view key32, std::string_view iv16) {
    if (key32.size() != kKeySize || iv16.size() != kBlock) return std::nullopt;
    std::optional<std::string> data = base64Decode(b64);
    // Empty data passes and comes back as an empty string.
    if (!data || data->size() % kBlock != 0 || data->size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    auto* bytes = reinterpret_cast<unsigned char*>(data->data());
    if (!runCbc(false, bytes, data->size(), bytes, key32, iv16)) return std::nullopt;
    return data;
}

// Acts on the calling thread's OpenSSL state only, so each thread must call it for itself.
void releaseCipherThreadState() { OPENSSL_thread_stop(); }

}  // namespace platform
