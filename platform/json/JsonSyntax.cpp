/*
 * Walks a JSON text byte by byte to find where and why it breaks the grammar, and words that as a
 * message with byte and line. findJsonSyntaxFault builds a scanner for one pass; value() sends
 * each value to a routine chosen by its first byte, and containers call back into value() for what
 * they hold. The routines share one cursor that moves only forward, each leaving it just past what
 * it accepted. No tree is built and no number is converted, so the result is a fault or nothing.
 */
#include "platform/json/JsonSyntax.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// A recursive walk over the grammar that stops at the first fault. The fault travels up as an
// exception: this only runs on a text that is already known to be refused.
class SyntaxScanner {
public:
    SyntaxScanner(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

    // Good for one call per scanner, since the cursor is not rewound. An empty or all-blank text
    // is itself a fault, reported at the end of the text.
    std::optional<JsonSyntaxFault> run() {
        try {
            skipBlank();
            if (atEnd()) fail("text holds no JSON value");
            value(1);
            skipBlank();
            if (!atEnd()) fail("content after the document: " + shown());
        } catch (const JsonSyntaxFault& fault) {
            return fault;
        }
        return std::nullopt;
    }

private:
    // Being [[noreturn]], these two let callers go on without a return: after a failed check the
    // cursor or a local such as `digit` in hexQuad() is never used in a bad state.
    [[noreturn]] void failAt(size_t offset, std::string cause) { throw JsonSyntaxFault{offset, std::move(cause)}; }
    [[noreturn]] void fail(std::string cause) { failAt(at_, std::move(cause)); }

    bool atEnd() const { return at_ >= text_.size(); }
    // Does no bounds check, so atEnd() must have been ruled out first. The cast keeps bytes from
    // 0x80 up positive, which the range comparisons rely on.
    unsigned char peek() const { return static_cast<unsigned char>(text_[at_]); }
    bool isDigit() const { return !atEnd() && peek() >= '0' && peek() <= '9'; }

    // The byte at the current place, as a reader of the message would want to see it.
    std::string shown() const {
        // Needs a byte at the cursor; callers handle the end of the text before asking for this.
        const unsigned char c = peek();
        if (c >= 0x20 && c < 0x7f) return std::string("'") + static_cast<char>(c) + "'";
        char hex[16];
        std::snprintf(hex, sizeof hex, "byte 0x%02X", c);
        return hex;
    }

    void skipBlank() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
    }

    void value(int depth) {
        // The root is level 1 and a scalar takes up a level like any container. With a limit of 2,
        // "[[]]" passes but "[[1]]" fails at byte 2, where the 1 would be level 3. The check also
        // bounds the recursion, and so the stack used.
        if (depth > maxDepth_) fail("nesting deeper than " + std::to_string(maxDepth_));
        if (atEnd()) fail("text ends where a value was expected");
        switch (peek()) {
        case '{': return container(depth, true);
        case '[': return container(depth, false);
        case '"': return string("string");
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default:
            if (peek() == '-' || isDigit()) return number();
            fail("expected a value, found " + shown());
        }
    }

    // An object or an array: entries split by commas up to the closing bracket.
    void container(int depth, bool isObject) {
        const char closing = isObject ? '}' : ']';
        const std::string close = std::string("'") + closing + "'";
        ++at_;
        skipBlank();
        // An empty container ends here, because the loop below demands an entry on each turn.
        if (!atEnd() && peek() == closing) {
            ++at_;
            return;
        }
        while (true) {
            if (isObject) {
                member(depth);
            } else {
                value(depth + 1);
            }
            skipBlank();
            if (atEnd()) fail(std::string("text ends inside ") + (isObject ? "an object" : "an array") +
                              ", where ',' or " + close + " was expected");
            if (peek() == closing) {
                ++at_;
                return;
            }
            if (peek() != ',') fail("expected ',' or " + close + " after " + (isObject ? "a member" : "an element") +
                                    ", found " + shown());
            ++at_;
            skipBlank();
            // Caught here so that a trailing comma gets its own message; otherwise value() or
            // member() would complain about the bracket.
            if (!atEnd() && peek() == closing) fail(close + " after a comma");
        }
    }

    void member(int depth) {
        if (atEnd()) fail("text ends inside an object, where a key was expected");
        if (peek() != '"') fail("expected a key in quotes, found " + shown());
        string("key");
        skipBlank();
        if (atEnd()) fail("text ends after a key, where ':' was expected");
        if (peek() != ':') fail("expected ':' after the key, found " + shown());
        ++at_;
        skipBlank();
        value(depth + 1);
    }

    void literal(std::string_view word) {
        // Near the end of the text substr() yields fewer bytes than the word has, which is how a
        // cut-off word is told from a wrong one: "tru" at the end is reported as ended text,
        // "trux" as a mismatch.
        const std::string_view rest = text_.substr(at_, word.size());
        if (rest == word) {
            at_ += word.size();
            return;
        }
        if (rest.size() < word.size() && word.substr(0, rest.size()) == rest) {
            failAt(text_.size(), "text ends inside '" + std::string(word) + "'");
        }
        std::string found(rest);
        // The slice is cut by byte count and may hold control bytes or part of a UTF-8 sequence,
        // so anything but printable ASCII is masked to keep the message readable.
        for (char& c : found) {
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
        }
        fail("expected '" + std::string(word) + "', found '" + found + "'");
    }

    void digitAfter(const char* what) {
        if (isDigit()) return;
        if (atEnd()) fail(std::string("text ends inside a number, after ") + what);
        fail(std::string("expected a digit after ") + what + " in a number, found " + shown());
    }

    // Checks the form only; size and range play no part. Whatever follows the number is left for
    // the caller, so "1x" in an array fails there as a missing comma or bracket.
    void number() {
        if (peek() == '-') {
            ++at_;
            digitAfter("'-'");
        }
        if (peek() == '0') {
            ++at_;
            // The cursor is already past the zero, so for "01" the fault is placed at byte 1.
            if (isDigit()) fail("a number with a leading zero");
        } else {
            while (isDigit()) ++at_;
        }
        if (!atEnd() && peek() == '.') {
            ++at_;
            digitAfter("'.'");
            while (isDigit()) ++at_;
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            ++at_;
            if (!atEnd() && (peek() == '+' || peek() == '-')) ++at_;
            digitAfter("the exponent mark");
            while (isDigit()) ++at_;
        }
    }

    unsigned hexQuad() {
        unsigned code = 0;
        // The cursor moves with each digit, so a fault points at the offending character and not
        // at the escape's start. "00e9" builds up 0, 0, 14, then 14 * 16 + 9 = 233.
        for (int i = 0; i < 4; ++i, ++at_) {
            if (atEnd()) fail("text ends inside a \\u escape");
            const unsigned char c = peek();
            unsigned digit;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                fail("a \\u escape needs four hexadecimal digits, found " + shown());
            }
            code = code * 16 + digit;
        }
        return code;
    }

    // `start` is the offset of the backslash, kept because the cursor has moved on by the time a
    // bad escape or surrogate is noticed.
    void escape(size_t start) {
        ++at_;  // the backslash
        if (atEnd()) fail("text ends inside an escape");
        const unsigned char c = peek();
        if (c == '"' || c == '\\' || c == '/' || c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't') {
            ++at_;
            return;
        }
        if (c != 'u') failAt(start, "bad escape \\" + (c >= 0x20 && c < 0x7f ? std::string(1, c) : shown()));
        ++at_;
        const unsigned code = hexQuad();
        if (code >= 0xDC00 && code <= 0xDFFF) failAt(start, "a \\u escape of a low surrogate without its high half");
        if (code < 0xD800 || code > 0xDBFF) return;
        if (text_.substr(at_, 2) != "\\u") failAt(start, "a \\u escape of a high surrogate without its low half");
        at_ += 2;
        const unsigned low = hexQuad();
        if (low < 0xDC00 || low > 0xDFFF) failAt(start, "a \\u escape of a high surrogate without its low half");
    }

    // Length of the UTF-8 sequence at the current place; 0 when it is not one.
    size_t utf8Length() const {
        const auto byte = [this](size_t i) { return static_cast<unsigned char>(text_[at_ + i]); };
        const unsigned char c = byte(0);
        size_t length;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;   // no overlong forms
            if (c == 0xED) high = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            // A second byte under 0x90 here would encode a value below U+10000, which has a
            // shorter form.
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
        } else {
            return 0;
        }
        // A sequence cut off by the end of the text still returns its full length if the bytes
        // present are valid. For E2 82 at the very end the result is 3, and string() then reports
        // ended text instead of invalid UTF-8.
        const size_t available = std::min(length, text_.size() - at_);
        for (size_t i = 1; i < available; ++i) {
            const unsigned char next = byte(i);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
        }
        return length;
    }

    // Starts on the opening quote and ends past the closing one. `what` is "string" or "key" and
    // only shapes the messages.
    void string(const char* what) {
        const size_t start = at_;
        const std::string unterminated = std::string("text ends inside a ") + what + " that starts at byte " +
                                         std::to_string(start);
        ++at_;
        while (true) {
            if (atEnd()) fail(unterminated);
            const unsigned char c = peek();
            if (c == '"') {
                ++at_;
                return;
            }
            if (c == '\\') {
                // Consumes the whole escape, so an escaped quote never reaches the test for the
                // closing one.
                escape(at_);
            } else if (c < 0x20) {
                fail("a control character in a " + std::string(what) + " must be escaped, found " + shown());
            } else if (c < 0x80) {
                ++at_;
            } else {
                const size_t length = utf8Length();
                if (length == 0) fail("invalid UTF-8 in a " + std::string(what));
                if (at_ + length > text_.size()) failAt(text_.size(), unterminated);
                at_ += length;
            }
        }
    }

    // A view, so the caller's bytes must outlive the scanner.
    std::string_view text_;
    int maxDepth_;
    // Never goes past text_.size(); the substr() calls depend on that, as they throw for a start
    // beyond the end.
    size_t at_ = 0;
};

}  // namespace

std::optional<JsonSyntaxFault> findJsonSyntaxFault(std::string_view text, int maxDepth) {
    return SyntaxScanner(text, maxDepth).run();
}

std::string describeJsonSyntaxFault(std::string_view text, const JsonSyntaxFault& fault) {
    // Clamped so that the count below stays within `text` even if the fault's offset lies beyond
    // it; the message still prints the offset as given.
    const size_t offset = std::min(fault.offset, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
    return "JSON parse error at byte " + std::to_string(fault.offset) + " (line " + std::to_string(line) +
           "): " + fault.cause;
}

}  // namespace platform
