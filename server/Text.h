#pragma once
// Small text helpers shared by the server's parts.

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

char lowerAscii(char c);
bool sameIgnoringCase(std::string_view a, std::string_view b);
// The value of a hexadecimal digit, -1 for any other character.
int hexDigitValue(char c);

// Outside text fit for one log line: at most `maxBytes` of it, control characters, backslashes and bytes beyond
// ASCII escaped as \xNN, "…" added when it was cut.
std::string loggable(std::string_view text, std::size_t maxBytes = 200);

}  // namespace server
