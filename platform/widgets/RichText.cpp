/*
 * Turns colour markup into runs in three passes: tokenize() cuts the text into plain pieces and
 * tags, matchPairs() marks the tags that belong together, and parseRichText() walks the tokens
 * with a stack of colours. Tokens are views into the caller's text, which must stay alive until
 * the runs have copied it.
 */
#include "platform/widgets/RichText.h"

namespace engine {

namespace {

struct Token {
    enum Kind { Plain, Open, Close } kind = Plain;
    std::string_view raw;
    Color color;
    bool matched = false;
};

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t plainStart = 0;
    auto flushPlain = [&](std::size_t end) {
        if (end > plainStart) tokens.push_back({Token::Plain, text.substr(plainStart, end - plainStart), {}, false});
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kClose)) {
            flushPlain(i);
            tokens.push_back({Token::Close, rest.substr(0, kClose.size()), {}, false});
            i += kClose.size();
            plainStart = i;
            continue;
        }
        if (rest.starts_with(kOpen)) {
            // Stopping at '<' as well as '>' keeps an unfinished tag from swallowing the next one:
            // in "<color=#FF<color=#00FF00>" the first part stays text and the second is still
            // found.
            const std::size_t end = rest.find_first_of("<>", kOpen.size());
            if (end != std::string_view::npos && rest[end] == '>') {
                if (auto color = parseHtmlColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    flushPlain(i);
                    tokens.push_back({Token::Open, rest.substr(0, end + 1), *color, false});
                    i += end + 1;
                    plainStart = i;
                    continue;
                }
            }
        }
        ++i;  // a '<' that starts no tag is text
    }
    flushPlain(text.size());
    return tokens;
}

// Pairs each closing tag with the nearest open one. In "<color=#FF0000>a<color=#00FF00>b</color>"
// the inner tag is matched, so the outer one is shown as text before "a" and only "b" is coloured.
void matchPairs(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Close && !open.empty()) {
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text) {
    std::vector<Token> tokens = tokenize(text);
    matchPairs(tokens);
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    for (const Token& t : tokens) {
        if (t.matched && t.kind == Token::Open) {
            colors.push_back(t.color);
            continue;
        }
        if (t.matched && t.kind == Token::Close) {
            // The stack holds a colour here, since matchPairs() marks a closing tag only together
            // with an earlier opening one.
            colors.pop_back();
            continue;
        }
        std::optional<Color> color;
        if (!colors.empty()) color = colors.back();
        // Joins pieces of equal colour, such as an unmatched tag and the text around it, so
        // neighbouring runs always differ.
        if (!runs.empty() && runs.back().color == color) {
            runs.back().text.append(t.raw);
        } else {
            runs.push_back({std::string(t.raw), color});
        }
    }
    return runs;
}

std::string stripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& run : parseRichText(text)) out += run.text;
    return out;
}

}  // namespace engine
