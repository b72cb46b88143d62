#pragma once
// A UTF-8 text widget. The raw text is kept as set; with rich text on, colour markup is parsed into runs
// for drawing (RichText.h). Labels do not catch pointer hits unless the template says so.

#include <string>
#include <vector>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);

    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool richText() const { return richText_; }
    void setRichText(bool on);

    // What is drawn: coloured runs (one run in the widget's colour when rich text is off).
    const std::vector<TextRun>& runs() const { return runs_; }
    // The characters shown, markup removed.
    std::string displayText() const;

protected:
    void readFields(FieldReader& r) override;

private:
    void reparse();

    std::string text_;
    int fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    std::vector<TextRun> runs_;
};

}  // namespace engine
