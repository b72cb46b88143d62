/*
 * Adapts the game's text and byte buffers to the platform ciphers and hash. The save cipher takes
 * its key from the caller but reads its vector from the settings on each call, so both must be the
 * same for encoding and decoding.
 */
#include "player/Crypto.h"

#include <stdexcept>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"
#include "platform/settings/Settings.h"

namespace {

// The view borrows the vector's bytes, so the vector must outlive it. The explicit size keeps zero
// bytes inside the data.
std::string_view bytesView(const std::vector<uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string saveVector() { return platform::Settings::instance().getString("GameUrlIv"); }

}  // namespace

std::string Crypto::aesEncode(std::string_view cInputString, std::string_view cKey) {
    return platform::aesEncryptToBase64(cInputString, cKey, saveVector());
}

std::optional<std::string> Crypto::aesDecode(std::string_view cInputString, std::string_view cKey) {
    // Read once, so the length check and the decryption use the same vector. Checking first keeps
    // a configuration error apart from nullopt, which speaks only about the text.
    const std::string vector = saveVector();
    if (cKey.size() != 32 || vector.size() != 16)
        throw std::invalid_argument("the save cipher needs a 32-byte key (\"GameUrlKey1\") and a 16-byte vector "
                                    "(\"GameUrlIv\")");
    return platform::aesDecryptFromBase64(cInputString, cKey, vector);
}

std::string Crypto::encryptXXTEA(const std::vector<uint8_t>& data, const std::vector<uint8_t>& key) {
    return platform::xxteaEncryptToBase64(bytesView(data), bytesView(key));
}
std::string Crypto::encryptXXTEA(std::string_view data, const std::vector<uint8_t>& key) {
    return platform::xxteaEncryptToBase64(data, bytesView(key));
}
std::string Crypto::encryptXXTEA(const std::vector<uint8_t>& data, std::string_view key) {
    return platform::xxteaEncryptToBase64(bytesView(data), key);
}
std::string Crypto::encryptXXTEA(std::string_view data, std::string_view key) {
    return platform::xxteaEncryptToBase64(data, key);
}

std::string Crypto::md5(std::string_view msg) { return platform::md5Hex(msg); }
