#pragma once
// A slider: a value kept within [minValue, maxValue] (0..1 by default). A value that is not a number
// counts as minValue. The fill and handle children (template paths "fillRect", "handleRect" below
// the slider) follow the value through their anchors, so drawing needs nothing slider-specific.
// While interactable, a press or drag on the slider sets the value from the pointer.

#include <string>

#include "platform/widgets/PointerEvents.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/WidgetEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    WidgetEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    // The value's place between min and max, 0..1 (0 when they are equal).
    float normalizedValue() const;
    void setNormalizedValue(float n);
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection d);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    void readFields(FieldReader& r) override;
    void Awake() override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void setFromPointer(Vec2 p);

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    std::string fillPath_;
    std::string handlePath_;
};

}  // namespace engine
