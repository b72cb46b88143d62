#pragma once
// An on-screen joystick: a pad with a knob. Dragging moves the knob (up to half the pad's width) and sets
// the input vector; without a drag the knob glides back and the vector follows the keyboard axes
// "Horizontal" and "Vertical". No battle rule reads it; a host that moves the hero would.
//
// Template fields: "joystickType" ("Normal", "PosCanChange", "FollowMove"), "background" and "thumb" (paths of
// the pad and the knob below this object). Both are anchored at their parent's pivot, so that their
// anchored position is their local position.

#include "platform/engine/Engine.h"
#include "platform/widgets/ConfigurableComponent.h"
#include "platform/widgets/PointerEvents.h"

enum class JoystickType { Normal = 0, PosCanChange = 1, FollowMove = 2 };

class MyJoystickCtrl : public engine::ConfigurableComponent,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    JoystickType type = JoystickType::Normal;
    engine::Handle<engine::GameObject> background;
    engine::Handle<engine::GameObject> thumb;
    bool inDrag = false;
    float maxDragDist = 0;
    engine::Vec2 v;

    void UpdateShow(bool isShow);
    // The point inside `rect` (relative to its pivot) under the canvas point `screen`.
    static engine::Vec2 Screen2UI(engine::Vec2 screen, const engine::Transform& rect);
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    engine::Vec2 GetDirAndDist() const { return v; }
    engine::Vec2 GetDir() const { return engine::normalized(v); }

protected:
    void readFields(engine::FieldReader& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::string backgroundPath_ = "Background";
    std::string thumbPath_ = "Background/Thumb";
};
