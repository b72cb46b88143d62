/*
 * Holds the text of one entry field and its share of the focus. Text from the setters, from typing
 * and from loaded fields goes through accepted(), which applies the limit and the content type;
 * change() then stores it and raises the event. Focus is recorded twice, in focused_ and in Input,
 * so code that alters one must alter the other.
 */
#include "platform/widgets/InputField.h"

#include "platform/widgets/Input.h"
#include "platform/widgets/Utf8.h"

namespace engine {

InputField::~InputField() {
    if (Input::focusedField() == this) Input::setFocusedField(nullptr);
}

// Filters only `more`; `base` is copied unchecked but counts towards the limit. For an integer
// field with limit 3, base "12" and more "a-34" give "123": 'a' and '-' are skipped without being
// counted, 3 fills the limit and 4 is dropped.
std::string InputField::accepted(std::string_view base, std::string_view more) const {
    std::string out(base);
    std::size_t count = utf8::length(out);
    for (std::string_view ch : utf8::characters(more)) {
        if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) break;
        if (contentType_ == ContentType::IntegerNumber) {
            // A multi-byte character becomes '\0', which is neither digit nor sign, so integer
            // fields skip it.
            const char c = ch.size() == 1 ? ch[0] : '\0';
            const bool digit = c >= '0' && c <= '9';
            const bool sign = c == '-' && out.empty();
            if (!digit && !sign) continue;
        }
        out.append(ch);
        ++count;
    }
    return out;
}

void InputField::change(std::string next, bool notify) {
    // Typing into a full field or deleting from an empty one ends here, without an event.
    if (next == text_) return;
    text_ = std::move(next);
    if (notify) onValueChanged.invoke(text_);
}

void InputField::setText(std::string_view text) {
    change(accepted({}, text), true);
}

void InputField::setTextWithoutNotify(std::string_view text) {
    change(accepted({}, text), false);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    if (characterLimit_ > 0) change(std::string(utf8::prefix(text_, static_cast<std::size_t>(characterLimit_))), true);
}

std::string InputField::displayText() const {
    if (contentType_ != ContentType::Password) return text_;
    return std::string(utf8::length(text_), '*');
}

void InputField::insertText(std::string_view typed) {
    if (!focused_ || readOnly_ || !isInteractable()) return;
    std::string clean;
    for (char c : typed)
        if (c != '\n' && c != '\r') clean.push_back(c);
    change(accepted(text_, clean), true);
}

void InputField::deleteBackward() {
    if (!focused_ || readOnly_ || !isInteractable()) return;
    change(std::string(utf8::dropLast(text_)), true);
}

void InputField::activateInputField() {
    if (focused_ || !isInteractable()) return;
    InputField* previous = Input::focusedField();
    // The previous field ends its edit first, so its onEndEdit runs before this field takes the
    // focus.
    if (previous && previous != this) previous->deactivateInputField();
    focused_ = true;
    Input::setFocusedField(this);
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again returns at once.
    focused_ = false;
    if (Input::focusedField() == this) Input::setFocusedField(nullptr);
    onEndEdit.invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    activateInputField();
}

void InputField::OnDisable() {
    if (isPendingDestroy() || gameObject().isPendingDestroy()) {
        // Being freed: whoever listens to the edit may be freed with it, so end it silently.
        focused_ = false;
        if (Input::focusedField() == this) Input::setFocusedField(nullptr);
        return;
    }
    deactivateInputField();
}

void InputField::readFields(FieldReader& r) {
    Selectable::readFields(r);
    r.read("placeholder", placeholder_);
    int limit = 0;
    if (r.read("characterLimit", limit)) {
        if (limit < 0) r.fail("characterLimit", "must be 0 (no limit) or more");
        characterLimit_ = limit;
    }
    int type = static_cast<int>(contentType_);
    r.readEnum("contentType", {"Standard", "IntegerNumber", "Password"}, type);
    contentType_ = static_cast<ContentType>(type);
    r.read("readOnly", readOnly_);
    std::string text;
    // Read last, because accepted() needs the limit and content type loaded above. Assigned
    // directly, so loading raises no onValueChanged.
    if (r.read("text", text)) text_ = accepted({}, text);
}

}  // namespace engine
