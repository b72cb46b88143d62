#pragma once
// The game's cipher helpers: the save cipher, the login password cipher and MD5.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Crypto {
public:
    // AES-256-CBC with zero padding and the vector of the "GameUrlIv" setting, as Base64. The key must be
    // 32 bytes; another length throws std::invalid_argument.
    static std::string aesEncode(std::string_view cInputString, std::string_view cKey);
    // The reverse, every deciphered byte kept (the padding stays as trailing NULs); nullopt when the text is
    // not Base64 of whole blocks. A key or vector of the wrong length throws std::invalid_argument: it says
    // nothing about the text, so no save is ever judged unreadable by it.
    static std::optional<std::string> aesDecode(std::string_view cInputString, std::string_view cKey);

    static std::string encryptXXTEA(const std::vector<uint8_t>& data, const std::vector<uint8_t>& key);
    static std::string encryptXXTEA(std::string_view data, const std::vector<uint8_t>& key);
    static std::string encryptXXTEA(const std::vector<uint8_t>& data, std::string_view key);
    static std::string encryptXXTEA(std::string_view data, std::string_view key);

    static std::string md5(std::string_view msg);
};
