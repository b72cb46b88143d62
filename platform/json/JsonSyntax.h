#pragma once
// The reader's account of a text it refused: where the first fault is and what it is. Slow and
// thorough, for the error path only.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct JsonSyntaxFault {
    size_t offset;      // of the offending byte; the text's length when the text ends too early
    std::string cause;  // "text ends inside a string", "bad escape \q", ...
};

// The first place where `text` is not one JSON document (RFC 8259, strings in UTF-8, at most white
// space after it), or where a value lies deeper than `maxDepth` (the document itself at depth 1).
std::optional<JsonSyntaxFault> findJsonSyntaxFault(std::string_view text, int maxDepth);

// "JSON parse error at byte 17 (line 2): text ends inside a string".
std::string describeJsonSyntaxFault(std::string_view text, const JsonSyntaxFault& fault);

}  // namespace platform
