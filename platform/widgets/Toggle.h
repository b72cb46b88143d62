#pragma once
// An on/off widget. A click while interactable flips it. The check mark child (template path "graphic"
// below the toggle) has its Graphic enabled exactly while the toggle is on.

#include <string>

#include "platform/widgets/PointerEvents.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/WidgetEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    WidgetEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& event) override;

protected:
    void readFields(FieldReader& r) override;
    void Awake() override;

private:
    void set(bool on, bool notify);
    void updateGraphic();

    bool isOn_ = false;
    std::string graphicPath_;
};

}  // namespace engine
