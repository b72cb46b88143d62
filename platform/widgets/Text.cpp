/*
 * Keeps the drawn runs in step with the raw text and the rich text flag. Setters and template
 * loading change those inputs and then rebuild the runs, which displayText joins back into plain
 * characters.
 */
#include "platform/widgets/Text.h"

namespace engine {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    reparse();
}

void Text::setRichText(bool on) {
    richText_ = on;
    reparse();
}

void Text::reparse() {
    if (richText_) {
        runs_ = parseRichText(text_);
    } else {
        runs_.clear();
        // Empty plain text yields no run at all. The run carries no colour of its own.
        if (!text_.empty()) runs_.push_back({text_, std::nullopt});
    }
}

std::string Text::displayText() const {
    std::string out;
    for (const TextRun& run : runs_) out += run.text;
    return out;
}

void Text::readFields(FieldReader& r) {
    Graphic::readFields(r);
    r.read("text", text_);
    int size = fontSize_;
    if (r.read("fontSize", size)) setFontSize(size);
    int anchor = static_cast<int>(alignment_);
    r.readEnum("alignment",
               {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                "LowerCenter", "LowerRight"},
               anchor);
    alignment_ = static_cast<TextAnchor>(anchor);
    r.read("richText", richText_);
    // Parsed once, after both the text and the flag are known.
    reparse();
}

}  // namespace engine
