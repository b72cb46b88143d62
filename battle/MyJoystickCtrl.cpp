/*
 * Turns pointer drags, or the keyboard when no drag is on, into one input vector. The fields give
 * the type and two paths, Awake resolves the paths, and Start measures the pad, so the three must
 * run in that order. During a drag the handlers own the vector and the knob; inDrag holds Update
 * off until the drag ends.
 */
#include "battle/MyJoystickCtrl.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Input.h"
#include "platform/widgets/RectMath.h"

namespace {

engine::Vec2 anchored(const engine::GameObject& o) {
    const engine::Vec3 p = o.transform().anchoredPosition;
    return {p.x, p.y};
}

void setAnchored(engine::GameObject& o, engine::Vec2 p) {
    engine::Vec3& a = o.transform().anchoredPosition;
    a = {p.x, p.y, 0.0f};
}

// A root object has no parent, so it serves as its own reference rectangle.
const engine::Transform& parentRect(const engine::GameObject& o) {
    return o.parent() ? o.parent()->transform() : o.transform();
}

}  // namespace

void MyJoystickCtrl::readFields(engine::FieldReader& r) {
    int kind = 0;
    // The position in this list is cast straight to the enum, so the names must stay in the order
    // of the JoystickType values.
    if (r.readEnum("joystickType", {"Normal", "PosCanChange", "FollowMove"}, kind)) type = static_cast<JoystickType>(kind);
    r.read("background", backgroundPath_);
    r.read("thumb", thumbPath_);
}

void MyJoystickCtrl::Awake() {
    background = gameObject().find(backgroundPath_);
    thumb = gameObject().find(thumbPath_);
}

void MyJoystickCtrl::Start() {
    for (engine::GameObject* o : {background.get(), thumb.get()})
        if (o)
            if (auto* image = o->getComponent<engine::Image>()) image->setRaycastTarget(false);
    if (engine::GameObject* pad = background.get()) {
        const engine::Rect parent = parentRect(*pad).worldRect();
        // A pad 200 wide allows 100 of travel. Without a pad the limit stays 0 and the knob cannot
        // leave its anchor.
        maxDragDist = pad->transform().rectIn(parent).width * 0.5f;
    }
    if (type != JoystickType::Normal) UpdateShow(false);
}

void MyJoystickCtrl::UpdateShow(bool isShow) {
    if (engine::GameObject* pad = background.get()) pad->setActive(isShow);
    if (engine::GameObject* knob = thumb.get()) knob->setActive(isShow);
}

engine::Vec2 MyJoystickCtrl::Screen2UI(engine::Vec2 screen, const engine::Transform& rect) {
    engine::Vec2 local;
    engine::screenPointToLocalPointInRectangle(rect, screen, local);
    return local;
}

void MyJoystickCtrl::OnBeginDrag(engine::PointerEventData& event) {
    inDrag = true;
    if (type == JoystickType::Normal) return;
    if (engine::GameObject* pad = background.get()) {
        // The pad is moved under the pointer before it is shown, so it does not appear at its old
        // place first.
        setAnchored(*pad, Screen2UI(event.position, parentRect(*pad)));
        UpdateShow(true);
    }
}

void MyJoystickCtrl::OnDrag(engine::PointerEventData& event) {
    engine::GameObject* knob = thumb.get();
    if (!knob) return;
    // Measured from the knob's parent, which is the pad with the default paths, so the length of p
    // is the distance from the pad's pivot.
    const engine::Vec2 p = Screen2UI(event.position, parentRect(*knob));
    const float d = engine::length(p);
    const engine::Vec2 n = engine::normalized(p);
    if (d <= maxDragDist) {
        setAnchored(*knob, p);
    } else {
        // With a limit of 100 and p at (150, 0), the knob stops at (100, 0), and a FollowMove pad
        // shifts by the remaining 50.
        setAnchored(*knob, n * maxDragDist);
        if (type == JoystickType::FollowMove)
            if (engine::GameObject* pad = background.get()) setAnchored(*pad, anchored(*pad) + n * (d - maxDragDist));
    }
    // The vector keeps the full drag, here 150 and not 100; GetDir gives the direction alone.
    v = p;
}

void MyJoystickCtrl::OnEndDrag(engine::PointerEventData&) {
    v = {};
    inDrag = false;
    if (type != JoystickType::Normal) UpdateShow(false);
}

void MyJoystickCtrl::Update() {
    if (inDrag) return;
    if (engine::GameObject* knob = thumb.get()) {
        const engine::Vec2 p = anchored(*knob);
        // Takes off a tenth per frame, 100, 90, 81 and so on, so the glide depends on the frame
        // rate.
        setAnchored(*knob, p - p * 0.1f);
    }
    v = engine::normalized(engine::Vec2{engine::Input::getAxisRaw("Horizontal"), engine::Input::getAxisRaw("Vertical")});
}
