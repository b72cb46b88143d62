// Target: AES-256-CBC plus Base64 of a 64 KB save in 0.2 ms or less.
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Xxtea.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Counted as characters, the key is 32 bytes, the AES-256 key size, and the IV is 16, one AES
// block.
const std::string kKey = "9f0e3a7c21b84d56e0a9c3f17b2d4e68";
const std::string kIv = "wxyzmnoprstuefgh";

std::string saveLikeText(std::size_t size) {
    std::string text = R"({"record_id":1,"coin":"123456789012345678","item_array":[)";
    while (text.size() < size) text += R"({"s":"1001_25"},)";
    // The loop adds 16 bytes at a time and can overshoot by up to 15. Cutting to the exact size
    // leaves the text ending inside a row, so it serves as bytes to encrypt and not as JSON to
    // parse.
    text.resize(size);
    return text;
}

void BM_AesEncryptToBase64_64K(benchmark::State& state) {
    const std::string plain = saveLikeText(64 * 1024);
    for (auto _ : state) benchmark::DoNotOptimize(platform::aesEncryptToBase64(plain, kKey, kIv));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(plain.size()));
}
BENCHMARK(BM_AesEncryptToBase64_64K)->Unit(benchmark::kMicrosecond);

void BM_AesDecryptFromBase64_64K(benchmark::State& state) {
    // Sealed once with the same key and IV, so the loop times decryption alone.
    const std::string sealed = platform::aesEncryptToBase64(saveLikeText(64 * 1024), kKey, kIv);
    for (auto _ : state) benchmark::DoNotOptimize(platform::aesDecryptFromBase64(sealed, kKey, kIv));
    // Counts plaintext bytes, as the encryption benchmark does, so both rates compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 64 * 1024);
}
BENCHMARK(BM_AesDecryptFromBase64_64K)->Unit(benchmark::kMicrosecond);

void BM_XxteaPassword(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::xxteaEncryptToBase64("123456", "c37d22008b7c61f052e2e7cbe8ae7638"));
}
BENCHMARK(BM_XxteaPassword);

}  // namespace
