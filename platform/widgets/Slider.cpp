/*
 * Turns pointer positions, setter calls and template fields into one stored value, and shows it by
 * moving the anchors of two optional children. A pointer position becomes a fraction of the
 * slider's rectangle, then a value, and from there takes the setters' path: clamp, compare, store,
 * redraw, notify. Template loading stores the value directly, and Awake places the children.
 */
#include "platform/widgets/Slider.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace engine {

float Slider::clampValue(float v) const {
    // The bounds may come in either order: with min 10 and max 0 the value is still held in 0..10.
    const float lo = min_ < max_ ? min_ : max_;
    const float hi = min_ < max_ ? max_ : min_;
    // NaN compares false with both bounds, so without this it would pass through them unchanged.
    if (std::isnan(v)) v = min_;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    const float next = clampValue(v);
    // An unchanged value ends here, so a drag that stays on one whole number does not notify
    // again. Otherwise the value and children are updated before listeners run, and a listener
    // reading the slider sees the new state.
    if (next == value_) return;
    value_ = next;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) {
    set(v, true);
}

void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::setMinValue(float v) {
    // The stored value is then clamped to the new range: with max 10, raising min from 0 to 3
    // turns value 1 into 3, and listeners hear 3.
    min_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    // Reversed bounds work too: min 10, max 0 and value 4 give -6 / -10 = 0.6.
    const float n = (value_ - min_) / (max_ - min_);
    return n < 0.0f ? 0.0f : (n > 1.0f ? 1.0f : n);
}

void Slider::setNormalizedValue(float n) {
    if (std::isnan(n)) n = 0.0f;
    setValue(min_ + (max_ - min_) * n);
}

void Slider::setDirection(SliderDirection d) {
    direction_ = d;
    updateVisuals();
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    const bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    if (!fillPath_.empty()) {
        if (GameObject* fill = gameObject().find(fillPath_)) {
            Transform& t = fill->transform();
            float& lo = horizontal ? t.anchorMin.x : t.anchorMin.y;
            float& hi = horizontal ? t.anchorMax.x : t.anchorMax.y;
            // With n 0.25 the fill spans 0..0.25, or 0.75..1 when reversed. Only the anchors along
            // the slider's axis are written.
            lo = reversed ? 1.0f - n : 0.0f;
            hi = reversed ? 1.0f : n;
        }
    }
    if (!handlePath_.empty()) {
        if (GameObject* handle = gameObject().find(handlePath_)) {
            Transform& t = handle->transform();
            const float at = reversed ? 1.0f - n : n;
            (horizontal ? t.anchorMin.x : t.anchorMin.y) = at;
            (horizontal ? t.anchorMax.x : t.anchorMax.y) = at;
        }
    }
}

void Slider::setFromPointer(Vec2 p) {
    if (!isInteractable()) return;
    const Rect r = gameObject().transform().worldRect();
    float n = 0.0f;
    switch (direction_) {
        case SliderDirection::LeftToRight: n = r.width > 0 ? (p.x - r.x) / r.width : 0.0f; break;
        // With r.x 100 and width 200, a pointer at x 150 gives 0.25 left to right and 0.75 here. A
        // rectangle without width gives 0 instead of dividing by zero.
        case SliderDirection::RightToLeft: n = r.width > 0 ? 1.0f - (p.x - r.x) / r.width : 0.0f; break;
        case SliderDirection::BottomToTop: n = r.height > 0 ? (p.y - r.y) / r.height : 0.0f; break;
        case SliderDirection::TopToBottom: n = r.height > 0 ? 1.0f - (p.y - r.y) / r.height : 0.0f; break;
    }
    setNormalizedValue(n < 0.0f ? 0.0f : (n > 1.0f ? 1.0f : n));
}

void Slider::OnPointerDown(PointerEventData& event) {
    setFromPointer(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
    setFromPointer(event.position);
}

void Slider::Awake() {
    updateVisuals();
}

void Slider::readFields(FieldReader& r) {
    Selectable::readFields(r);
    r.read("minValue", min_);
    r.read("maxValue", max_);
    r.read("wholeNumbers", wholeNumbers_);
    int d = static_cast<int>(direction_);
    r.readEnum("direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}, d);
    direction_ = static_cast<SliderDirection>(d);
    r.read("fillRect", fillPath_);
    r.read("handleRect", handlePath_);
    // Read last, because clamping needs the bounds and the whole-number flag. No listener runs
    // during loading.
    float v = value_;
    r.read("value", v);
    value_ = clampValue(v);
}

}  // namespace engine
