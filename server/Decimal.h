#pragma once
// Whole numbers of any length kept as decimal text, as ranking amounts outgrow 64 bits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Longest number the sort key can order: its length takes eight digits. Far beyond any request the server reads,
// so in practice amounts of any length are kept.
inline constexpr std::size_t kMaxDecimalDigits = 99'999'999;

// "-?[0-9]+" without leading zeros ("-0" becomes "0"); nullopt for anything else.
std::optional<std::string> normalizeDecimal(std::string_view text);

// A ranking amount: "[0-9]+" without leading zeros; nullopt for a sign or anything else.
std::optional<std::string> normalizeAmount(std::string_view text);

// A text that sorts, byte by byte, in the order of the normalized numbers' values.
std::string decimalSortKey(std::string_view normalized);

// The value when the text is a whole number in the 32-bit range.
std::optional<std::int32_t> parseInt32(std::string_view text);

}  // namespace server
