// Known answers were made outside this code base:
//  - Base64: `printf '%s' TEXT | base64 -w0` (GNU coreutils).
//  - AES: KEY=$(printf '%s' 9f0e3a7c21b84d56e0a9c3f17b2d4e68 | xxd -p -c 64),
//         IV=$(printf '%s' wxyzmnoprstuefgh | xxd -p -c 64); the text zero-padded to a multiple of 16 with
//         python3 (d + b'\0' * (-len(d) % 16)), then `openssl enc -aes-256-cbc -nopad -K $KEY -iv $IV | base64 -w0`.
//  - MD5: `printf '%s' TEXT | md5sum`.
//  - XXTEA: `python3 tools/crypto_reference.py encrypt TEXT KEY`, a separate Python implementation; it also gives
//    the published example answer of the common xxtea library ("Hello World! 你好，中国！" under "1234567890").
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace platform;
using namespace std::string_literals;

namespace {

const std::string kSaveKey = "9f0e3a7c21b84d56e0a9c3f17b2d4e68";
const std::string kSaveIv = "wxyzmnoprstuefgh";

struct Pair {
    std::string plain;
    std::string encoded;
};

}  // namespace

TEST(Base64, MatchesKnownAnswersBothWays) {
    const Pair cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"勇者之路", "5YuH6ICF5LmL6Lev"},
        {"\x00\xff\xfe\x10\x83"s, "AP/+EIM="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(c.plain), c.encoded);
        EXPECT_EQ(base64Decode(c.encoded), c.plain) << c.encoded;
    }
}

TEST(Base64, RejectsAnythingButTheStrictForm) {
    const char* bad[] = {
        "Zg=",         // length not a multiple of 4
        "Zg",          // padding missing
        "Z===",        // three pad characters
        "Zg==Zg==",    // padding in the middle
        "Zm9v\n",      // line break
        "Zm 9v",       // blank
        "Zm9v\r\nZm9v",
        "-_8=",        // URL-safe alphabet
        "Zh==",        // bits hidden by the padding are not zero
        "Zm9=",
    };
    for (const char* text : bad) EXPECT_EQ(base64Decode(text), std::nullopt) << text;
    EXPECT_EQ(base64Decode("Zm9\0"s), std::nullopt);
}

TEST(Aes, MatchesOpensslForWholeBlocksPartialBlocksAndEmpty) {
    const Pair cases[] = {
        // 32 bytes: no padding block
        {R"({"record_id":1,"coin":"0","d":1})", "tjCMMLo2+MABqW+uWfOWCzr+qHF7GqjHqXa+Y4XmSwM="},
        // 29 bytes: three zero bytes added
        {R"({"coin":"12345","level":7,"x")", "kuyOU+U8QhSWgsVfAQzL9uqqJrglvKm2/Sk6C2/kY3s="},
        // 23 UTF-8 bytes
        {R"({"name":"勇者","v":1})", "Y3XpnKEJG2P3IMngE0xqxtjp6s7y3669BEeIPQyBp6Q="},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(aesEncryptToBase64(c.plain, kSaveKey, kSaveIv), c.encoded) << c.plain;
        const std::size_t padded = (c.plain.size() + 15) / 16 * 16;
        // The padding comes back as trailing NULs, and only as many as were added.
        EXPECT_EQ(aesDecryptFromBase64(c.encoded, kSaveKey, kSaveIv), c.plain + std::string(padded - c.plain.size(), '\0'));
    }
}

TEST(Aes, RejectsMalformedCipherTextAndWrongKeySizes) {
    const std::string good = "tjCMMLo2+MABqW+uWfOWCzr+qHF7GqjHqXa+Y4XmSwM=";
    EXPECT_EQ(aesDecryptFromBase64("not base64!", kSaveKey, kSaveIv), std::nullopt);
    EXPECT_EQ(aesDecryptFromBase64(base64Encode(std::string(15, 'x')), kSaveKey, kSaveIv), std::nullopt);
    EXPECT_EQ(aesDecryptFromBase64(base64Encode(std::string(33, 'x')), kSaveKey, kSaveIv), std::nullopt);
    EXPECT_EQ(aesDecryptFromBase64(good, kSaveKey.substr(0, 16), kSaveIv), std::nullopt);
    EXPECT_EQ(aesDecryptFromBase64(good, kSaveKey, kSaveIv + "x"), std::nullopt);
    EXPECT_THROW(aesEncryptToBase64("abc", kSaveKey.substr(0, 31), kSaveIv), std::invalid_argument);
    EXPECT_THROW(aesEncryptToBase64("abc", kSaveKey, "short"), std::invalid_argument);
}

TEST(Aes, LargeTextRoundTripsAndChainsBlocks) {
    std::string plain;
    for (int i = 0; i < 5000; ++i) plain += static_cast<char>('a' + i % 26);
    const std::string sealed = aesEncryptToBase64(plain, kSaveKey, kSaveIv);
    auto opened = aesDecryptFromBase64(sealed, kSaveKey, kSaveIv);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->substr(0, plain.size()), plain);
    EXPECT_EQ(opened->size(), 5008u);
    // CBC: equal plain blocks (the text repeats every 26 * 8 bytes) must not give equal cipher blocks.
    const std::string raw = *base64Decode(sealed);
    EXPECT_NE(raw.substr(0, 16), raw.substr(26 * 8, 16));
}

TEST(Md5, MatchesMd5sum) {
    const Pair cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"hello", "5d41402abc4b2a76b9719d911017c592"},
        {"勇者", "8d58385717d9ba2022c689d82a2bb412"},
    };
    for (const auto& c : cases) EXPECT_EQ(md5Hex(c.plain), c.encoded) << c.plain;
}

TEST(Xxtea, MatchesIndependentReference) {
    struct Case {
        std::string text, key, encoded;
    };
    const std::string prefix = "c3d4e5f60718293a4b5c6d7e8f901a2b";
    std::string longText;
    for (int i = 0; i < 30; ++i) longText += "0123456789";
    const Case cases[] = {
        {"Hello World! 你好，中国！", "1234567890", "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6"},
        // Only the first 16 key bytes count: the prefix decides, whatever follows it.
        {"123456", prefix + "player01", "bvcjQyIQ3F5KvNqp"},
        {"123456", prefix + "zz", "bvcjQyIQ3F5KvNqp"},
        {"123456", prefix.substr(0, 16), "bvcjQyIQ3F5KvNqp"},
        // Whole words and a partial last word; a one-byte key zero-filled; an empty key.
        {"abcdefgh", "k", "RFJLgJqTI7BpbC4c"},
        {"abcdefghi", "k", "IBlew/ZUG59MNqkKGTitew=="},
        {"x", "", "+8iweY7r1cM="},
        {"密码很安全", prefix, "HAOTUDymsCduPxw9bzbAcCbh5Hs="},
        // The key is cut at 16 bytes even inside a UTF-8 character.
        {"勇者", "钥匙钥匙钥匙x", "U8fxydj37DdBdvnG"},
        {"勇者", "钥匙钥匙钥匙yz", "U8fxydj37DdBdvnG"},
        // 76 words: the fewest cycles.
        {longText, "k3y",
         "qWuu3CHFM2dqd6dRcQc83ehqF8nIvGYULdbc8Ld3paARezZGsPP920f8kVHb9LR+HjDr5JtsePx8RkQYc+6QWDhLJDE0U1omkwS5il46bOKY"
         "lXvmow8f7TKq+NtvmMvs6ctN05LyM/jltEIan6CDe3xsuChTAjt26q3DyQAHtlEBVwZlsfF1bf/QgWBLZEmksGG/HlOeLTgyLxwx8+1Ma6oj"
         "BpqfBC6HeMoofZCOeFngMOgHSdicS2Zs5AjgNZLePEJGkz//PbEyPcsP4K+DiS5HzJk+jRthAX/MzfnlE1Tu1lIxoQBfqaDVd+oIYAf7g5hU"
         "6hD+UAclxKKO9rSvyICYzs+hGsSMmDTkasNV/oLR6SAc6tDzpHj/VlA/v+nKyDZoppmKzDGh3pSuDnzZEQ=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xxteaEncryptToBase64(c.text, c.key), c.encoded) << c.text << " / " << c.key;
        EXPECT_EQ(xxteaDecryptFromBase64(c.encoded, c.key), c.text) << c.encoded;
    }
}

TEST(Xxtea, EmptyTextAndBadInput) {
    EXPECT_EQ(xxteaEncryptToBase64("", "any key"), "");
    EXPECT_EQ(xxteaDecryptFromBase64("", "any key"), "");
    EXPECT_EQ(xxteaDecryptFromBase64("not base64", "k"), std::nullopt);
    EXPECT_EQ(xxteaDecryptFromBase64(base64Encode("abcd"), "k"), std::nullopt);    // one word: no count word
    EXPECT_EQ(xxteaDecryptFromBase64(base64Encode("abcdef"), "k"), std::nullopt);  // not whole words
    // A wrong key yields a count that does not fit.
    EXPECT_EQ(xxteaDecryptFromBase64("IBlew/ZUG59MNqkKGTitew==", "K"), std::nullopt);
}
