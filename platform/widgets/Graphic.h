#pragma once
// Base of the drawn UI widgets (Image, Text): a colour and whether the widget catches pointer hits.

#include "platform/engine/Math.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/ConfigurableComponent.h"

namespace engine {

class Graphic : public ConfigurableComponent {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // The widget's rectangle on the canvas.
    Rect canvasRect() const;
    // Whether a pointer at p hits this widget: an active, enabled raycast target, not scaled to nothing
    // on x or y, whose rectangle holds p.
    virtual bool hitTest(Vec2 p) const;

protected:
    explicit Graphic(bool raycastTargetByDefault) : raycastTarget_(raycastTargetByDefault) {}
    void readFields(FieldReader& r) override;

private:
    Color color_ = Color::white();
    bool raycastTarget_;
};

}  // namespace engine
