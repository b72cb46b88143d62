/*
 * Moves a content object inside a viewport by changing its anchoredPosition. Dragging, the wheel
 * and the normalized setters all end in moveContent(), which shifts, clamps and raises
 * onValueChanged if the normalized position changed. While the component is enabled, a layout hook
 * also clamps, without an event. Both objects are looked up by path on each use, so either may be
 * missing.
 */
#include "platform/widgets/ScrollRect.h"

namespace engine {

namespace {

// The content's rectangle grown to at least the viewport's size around the content's pivot.
Rect contentBounds(const Transform& content, const Rect& view) {
    Rect b = content.worldRect();
    if (b.width < view.width) {
        // Growing around the pivot decides where small content rests. With pivot y 1, content 100
        // high in a view of 300 grows 200 downwards, so its top edge is what gets aligned.
        b.x -= (view.width - b.width) * content.pivot.x;
        b.width = view.width;
    }
    if (b.height < view.height) {
        b.y -= (view.height - b.height) * content.pivot.y;
        b.height = view.height;
    }
    return b;
}

// The shift along one axis that puts [b, b + bl] around [v, v + vl].
float pullBack(float b, float bl, float v, float vl) {
    // Needs bl >= vl, which contentBounds() provides; otherwise closing one gap could open the
    // other. For a view 0..100 and content -250..50 the result is 50, giving -200..100.
    if (b > v) return v - b;
    if (b + bl < v + vl) return (v + vl) - (b + bl);
    return 0.0f;
}

float place(float b, float bl, float v, float vl) {
    // Content that fits has no range to divide by, so it reads as one end or the other. Otherwise
    // 0 means the low edges meet and 1 the high edges: b -50, bl 300, v 0, vl 100 give 50 / 200 =
    // 0.25.
    if (bl <= vl) return b < v ? 1.0f : 0.0f;
    return (v - b) / (bl - vl);
}

}  // namespace

GameObject* ScrollRect::content() const {
    return contentPath_.empty() ? nullptr : gameObject().find(contentPath_);
}

GameObject* ScrollRect::viewport() const {
    if (viewportPath_.empty()) return &gameObject();
    return gameObject().find(viewportPath_);
}

Vec2 ScrollRect::normalizedPosition() const {
    GameObject* c = content();
    GameObject* v = viewport();
    if (!c || !v) return {};
    const Rect view = v->transform().worldRect();
    const Rect b = contentBounds(c->transform(), view);
    return {place(b.x, b.width, view.x, view.width), place(b.y, b.height, view.y, view.height)};
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
    GameObject* c = content();
    GameObject* v = viewport();
    if (!c || !v) return;
    const Rect view = v->transform().worldRect();
    const Rect b = contentBounds(c->transform(), view);
    Vec2 delta;
    // The inverse of place(): it finds where the low edge must be for n and shifts by the
    // difference. Values outside 0..1 are pulled back by the clamp in moveContent().
    if (b.width > view.width) delta.x = (view.x - n.x * (b.width - view.width)) - b.x;
    if (b.height > view.height) delta.y = (view.y - n.y * (b.height - view.height)) - b.y;
    moveContent(delta);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    setNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
    setNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::clampContent() {
    GameObject* c = content();
    GameObject* v = viewport();
    if (!c || !v) return;
    const Rect view = v->transform().worldRect();
    const Rect b = contentBounds(c->transform(), view);
    Transform& t = c->transform();
    if (horizontal_) t.anchoredPosition.x += pullBack(b.x, b.width, view.x, view.width);
    if (vertical_) t.anchoredPosition.y += pullBack(b.y, b.height, view.y, view.height);
}

void ScrollRect::moveContent(Vec2 delta) {
    GameObject* c = content();
    if (!c) return;
    // Taken before the shift and compared after the clamp, so pushing against an edge raises no
    // event.
    const Vec2 before = normalizedPosition();
    Transform& t = c->transform();
    if (horizontal_) t.anchoredPosition.x += delta.x;
    if (vertical_) t.anchoredPosition.y += delta.y;
    clampContent();
    const Vec2 after = normalizedPosition();
    if (!(after == before)) onValueChanged.invoke(after);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    GameObject* c = content();
    if (!c) return;
    dragStartContent_ = {c->transform().anchoredPosition.x, c->transform().anchoredPosition.y};
    dragStartPointer_ = event.pressPosition;  // the drag began there, not at the threshold
}

void ScrollRect::OnDrag(PointerEventData& event) {
    GameObject* c = content();
    if (!c) return;
    // Measured from the start of the drag, not added up per move. If the pointer goes 30 past an
    // edge, the content stays there until the pointer has come back those 30.
    const Vec2 target{dragStartContent_.x + (event.position.x - dragStartPointer_.x),
                      dragStartContent_.y + (event.position.y - dragStartPointer_.y)};
    const Vec3& now = c->transform().anchoredPosition;
    moveContent({target.x - now.x, target.y - now.y});
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::OnScroll(PointerEventData& event) {
    // Wheel away from the user shows what lies above.
    const float step = event.scrollDelta * scrollSensitivity_;
    // Vertical wins when both axes are on; the wheel moves content sideways only if vertical is
    // off.
    if (vertical_) {
        moveContent({0.0f, -step});
    } else if (horizontal_) {
        moveContent({step, 0.0f});
    }
}

void ScrollRect::OnEnable() {
    // An id of 0 means no hook is registered, which keeps a repeated enable from adding a second
    // one.
    if (layoutHook_ == 0)
        layoutHook_ = engine().addHook(Phase::Layout, [this] { clampContent(); }, Handle<Component>(this));
}

void ScrollRect::OnDisable() {
    if (layoutHook_ != 0) engine().removeHook(layoutHook_);
    layoutHook_ = 0;
}

void ScrollRect::readFields(FieldReader& r) {
    r.read("content", contentPath_);
    r.read("viewport", viewportPath_);
    r.read("horizontal", horizontal_);
    r.read("vertical", vertical_);
    r.read("scrollSensitivity", scrollSensitivity_);
}

}  // namespace engine
