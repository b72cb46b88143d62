#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Standard alphabet with "=" padding, one line, no breaks.
std::string base64Encode(std::string_view bytes);

// Strict: only the standard alphabet, length a multiple of 4, "=" only as the last one or two characters,
// unused bits zero. Anything else (blanks, line breaks, the URL-safe alphabet) gives nullopt.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace platform
