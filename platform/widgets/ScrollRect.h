#pragma once
// A scroll view: moves its content inside its viewport by drag and wheel, kept within bounds (the content
// never leaves a gap at an edge; content smaller than the viewport rests at its pivot's side). Headless,
// so no inertia: velocity is always zero.
//
// Template fields: "content" and "viewport" (paths below the scroll view; no viewport: the scroll view's
// own rectangle), "horizontal", "vertical", "scrollSensitivity" (canvas units per wheel step).
// The viewport clips the content's pointer hits and drawing.

#include <string>

#include "platform/engine/Engine.h"
#include "platform/widgets/ConfigurableComponent.h"
#include "platform/widgets/PointerEvents.h"
#include "platform/widgets/WidgetEvent.h"

namespace engine {

class ScrollRect : public ConfigurableComponent,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    WidgetEvent<Vec2> onValueChanged;

    GameObject* content() const;
    GameObject* viewport() const;  // the scroll view's own object when it has no viewport
    void setContentPath(std::string path) { contentPath_ = std::move(path); }
    void setViewportPath(std::string path) { viewportPath_ = std::move(path); }

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float s) { scrollSensitivity_ = s; }

    // 0..1 per axis: x 0 shows the left end, y 0 the bottom end, 1 the other ends.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y);
    Vec2 velocity() const { return {}; }
    void stopMovement() {}

    // Pulls the content back within bounds (also run in every layout pass).
    void clampContent();

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    void readFields(FieldReader& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void moveContent(Vec2 delta);  // moves, clamps, tells listeners when the position changed

    std::string contentPath_;
    std::string viewportPath_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float scrollSensitivity_ = 30.0f;
    Vec2 dragStartContent_;
    Vec2 dragStartPointer_;
    HookId layoutHook_ = 0;
};

}  // namespace engine
