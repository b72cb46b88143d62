#pragma once
// Character-level helpers for UTF-8 text (widgets count characters, not bytes).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Splits into characters (one code point each). A malformed byte becomes a character of its own,
// so nothing is lost or read past the end.
std::vector<std::string_view> characters(std::string_view text);
std::size_t length(std::string_view text);
// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);
// Without its last character ("" stays "").
std::string_view dropLast(std::string_view text);

}  // namespace engine::utf8
