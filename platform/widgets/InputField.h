#pragma once
// A single-line text entry. The caret is always at the end: typing appends, backspace removes the last
// character. Every change, typed or set by code, keeps the character limit (in characters, not bytes)
// and the content type: an integer field takes digits and one leading '-'.
//
// A click on an interactable field focuses it (Input routes typing there); submitting, or a press
// elsewhere, ends the edit and raises onEndEdit with the text.

#include <string>
#include <string_view>

#include "platform/widgets/PointerEvents.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/WidgetEvent.h"

namespace engine {

enum class ContentType { Standard, IntegerNumber, Password };

class InputField : public Selectable, public IPointerClickHandler {
public:
    WidgetEvent<const std::string&> onValueChanged;
    WidgetEvent<const std::string&> onEndEdit;

    ~InputField() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string text) { placeholder_ = std::move(text); }
    // 0: no limit. A lower limit cuts the current text (with onValueChanged).
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType type) { contentType_ = type; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }

    // What is drawn: the text, or one '*' per character for a password ("" when empty: the placeholder
    // is drawn instead).
    std::string displayText() const;
    bool showsPlaceholder() const { return text_.empty(); }

    // Typing, as a person would: ignored unless focused, interactable and not read-only.
    void insertText(std::string_view typed);
    void deleteBackward();

    void activateInputField();
    void deactivateInputField();  // ends the edit when focused
    bool isFocused() const { return focused_; }

    void OnPointerClick(PointerEventData& event) override;

protected:
    void readFields(FieldReader& r) override;
    void OnDisable() override;

private:
    // text_ followed by as much of `more` as the limit and the content type allow.
    std::string accepted(std::string_view base, std::string_view more) const;
    void change(std::string next, bool notify);

    std::string text_;
    std::string placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    bool focused_ = false;
};

}  // namespace engine
