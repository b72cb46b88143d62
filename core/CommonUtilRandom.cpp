// Uniform draws, big-amount multiplication by a float rate, and the JSON helpers' error log.

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/CommonUtil.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

int CommonUtil::Random(int min, int max) { return platform::currentRandom().range(min, max); }

int CommonUtil::Random() { return platform::currentRandom().range(1, 10000); }

BigInteger CommonUtil::EnhanceMult(const BigInteger& value, float rate) {
    const float scaled = rate * 100000.0f;  // single precision on purpose: 0.7f gives 70000, not 69999
    int64_t factor = 0;
    if (scaled >= -9223372036854775808.0f && scaled < 9223372036854775808.0f) {
        factor = static_cast<int64_t>(scaled);  // truncates toward zero
    } else if (std::isnan(scaled)) {
        // No factor is nearer than another; 0 would silently wipe the amount out.
        throw std::domain_error("EnhanceMult: rate is NaN");
    } else {
        // Beyond 64 bits, infinities included: the nearest factor there is.
        factor = scaled > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        char shown[32];
        const size_t length = static_cast<size_t>(std::to_chars(shown, shown + sizeof shown, rate).ptr - shown);
        platform::logError("EnhanceMult: rate " + std::string(shown, length) +
                           " gives a factor beyond 64 bits, clamped to " + std::to_string(factor));
    }
    return value * factor / 100000;
}

void CommonUtil::logJsonHelperError(const char* tag, const std::exception& error) {
    // No stack trace is at hand here; its place in the line stays empty.
    platform::logError(std::string(tag) + " 错误：" + error.what() + ", ");
}
