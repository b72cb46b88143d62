#pragma once
// Request fields as the game sends them: GET query strings with every key and value percent-encoded,
// POST bodies form-encoded. Fields keep the order they arrived in.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Percent-decodes one key or value. With plusIsBlank a "+" becomes a blank (form bodies); otherwise it stays
// as it is, because a raw "+" in a query is more likely Base64 than a blank. nullopt on a broken escape.
std::optional<std::string> percentDecode(std::string_view text, bool plusIsBlank);

// Splits "k=v&k=v&" (a trailing "&" and empty pieces are ignored; a piece without "=" is a key with an empty
// value). nullopt on a broken escape or a key given twice: a repeated key would let one typed value smuggle
// in another field.
std::optional<Fields> parseFields(std::string_view text, bool plusIsBlank);

// The value of `key`, or nullptr when absent.
const std::string* findField(const Fields& fields, std::string_view key);

}  // namespace server
