/*
 * Checks decimal text and brings it to one spelling per value, then builds keys that let plain
 * byte comparison order numbers too long for integer types. decimalSortKey does not check its
 * input, so text has to pass a normalize function first.
 */
#include "server/Decimal.h"

#include <charconv>

namespace server {

std::optional<std::string> normalizeDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // Tested after the sign is removed, so a lone "-" is refused like an empty text.
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::size_t first = text.find_first_not_of('0');
    // Returning before the sign is put back turns "-000" into "0", while "-007" goes on to become
    // "-7".
    if (first == std::string_view::npos) return std::string("0");
    text.remove_prefix(first);
    if (text.size() > kMaxDecimalDigits) return std::nullopt;
    std::string out;
    out.reserve(text.size() + 1);
    if (negative) out.push_back('-');
    out.append(text);
    return out;
}

std::optional<std::string> normalizeAmount(std::string_view text) {
    if (!text.empty() && text.front() == '-') return std::nullopt;
    return normalizeDecimal(text);
}

// For example 7 gives "P000000017" and 42 gives "P0000000242", so the digit count decides before
// the digits do. -42 gives "N9999999757", which sorts below -7 with "N999999982".
std::string decimalSortKey(std::string_view normalized) {
    // Non-negative numbers: 'P', the digit count, the digits. Negative ones: 'N' (below 'P'), the complement of
    // the digit count and of every digit, so a smaller magnitude sorts higher.
    bool negative = !normalized.empty() && normalized.front() == '-';
    std::string_view digits = negative ? normalized.substr(1) : normalized;
    std::size_t n = digits.size();
    // Needs at most kMaxDecimalDigits digits, which normalizeDecimal ensures; a longer text would
    // make the unsigned subtraction wrap.
    std::size_t shown = negative ? kMaxDecimalDigits - n : n;
    constexpr std::size_t kLengthDigits = 8;  // as many as kMaxDecimalDigits has
    std::string length = std::to_string(shown);
    std::string key;
    key.reserve(digits.size() + 1 + kLengthDigits);
    key.push_back(negative ? 'N' : 'P');
    key.append(kLengthDigits - length.size(), '0');
    key.append(length);
    for (char c : digits) key.push_back(negative ? static_cast<char>('9' - (c - '0')) : c);
    return key;
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Requiring ptr to reach the end refuses trailing characters such as "12a". An out-of-range
    // number such as 2147483648 is reported through ec.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace server
