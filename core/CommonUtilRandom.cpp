// Uniform draws, big-amount multiplication by a float rate, and the JSON helpers' error log.

#include "core/CommonUtil.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

int CommonUtil::Random(int min, int max) { return platform::currentRandom().range(min, max); }

int CommonUtil::Random() { return platform::currentRandom().range(1, 10000); }

BigInteger CommonUtil::EnhanceMult(const BigInteger& value, float rate) {
    const float scaled = rate * 100000.0f;  // single precision on purpose: 0.7f gives 70000, not 69999
    // -2^63 <= scaled < 2^63; NaN fails both tests.
    if (!(scaled >= -9223372036854775808.0f && scaled < 9223372036854775808.0f))
        throw std::overflow_error("EnhanceMult: rate factor outside 64 bits");
    const int64_t factor = static_cast<int64_t>(scaled);  // truncates toward zero
    return value * BigInteger(factor) / BigInteger(100000);
}

void CommonUtil::logJsonHelperError(const char* tag, const std::exception& error) {
    // No stack trace is at hand here; its place in the line stays empty.
    platform::logError(std::string(tag) + " 错误：" + error.what() + ", ");
}
