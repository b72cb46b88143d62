/*
 * Splits query strings and form bodies into decoded key and value pairs, refusing the whole text
 * when one piece is malformed. Splitting comes before decoding, so an escaped "&" or "=" stays
 * inside its key or value.
 */
#include "server/Fields.h"

#include "server/Text.h"

namespace server {

std::optional<std::string> percentDecode(std::string_view text, bool plusIsBlank) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Both hex digits must be present: "%41" gives 4 * 16 + 1 = 65, the letter A, while
            // "%4" at the end is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            int hi = hexDigitValue(text[i + 1]);
            int lo = hexDigitValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else if (c == '+' && plusIsBlank) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::optional<Fields> parseFields(std::string_view text, bool plusIsBlank) {
    Fields fields;
    std::size_t start = 0;
    // start ends up one past the size, which stops the loop. For "a=1&" one more round runs with
    // start equal to the size and skips its empty piece.
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        // Only the first "=" separates, so "c=QQ==" keeps the value "QQ==".
        std::size_t eq = piece.find('=');
        std::string_view rawKey = piece.substr(0, eq);
        std::string_view rawValue = eq == std::string_view::npos ? std::string_view{} : piece.substr(eq + 1);
        auto key = percentDecode(rawKey, plusIsBlank);
        auto value = percentDecode(rawValue, plusIsBlank);
        if (!key || !value) return std::nullopt;
        // Compares decoded keys, so "a=1&%61=2" counts as the same key given twice.
        if (findField(fields, *key) != nullptr) return std::nullopt;
        fields.emplace_back(std::move(*key), std::move(*value));
    }
    return fields;
}

// The pointer refers into fields and stays usable only while that vector lives unchanged.
const std::string* findField(const Fields& fields, std::string_view key) {
    for (const auto& [k, v] : fields) {
        if (k == key) return &v;
    }
    return nullptr;
}

}  // namespace server
