/*
 * Works out world placement on demand by walking up the parent chain; nothing is cached, so a
 * changed field counts at the next call and the cost grows with depth. isRect picks the model:
 * rect objects are laid out inside the parent's rectangle, plain ones combine the parent's
 * position, rotation and scale with their local values. The setters turn a wanted world value back
 * into local fields by undoing the same steps.
 */
#include "platform/engine/Transform.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {

const Transform* parentTransform(const Transform& t) {
    GameObject* p = t.gameObject().parent();
    return p ? &p->transform() : nullptr;
}

}  // namespace

// With size 100, pivot 0.5 and position 10 the edges are -40 and 60. offsetMax minus offsetMin is
// always sizeDelta.
Vec2 Transform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 Transform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x), anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

void Transform::setOffsetMin(Vec2 v) {
    // The opposite edge is read before sizeDelta changes, so it stays put. Moving the lower edge
    // of -40..60 to -60 gives size 120 and position 0.
    const Vec2 max = offsetMax();
    sizeDelta = {max.x - v.x, max.y - v.y};
    anchoredPosition.x = v.x + sizeDelta.x * pivot.x;
    anchoredPosition.y = v.y + sizeDelta.y * pivot.y;
}

void Transform::setOffsetMax(Vec2 v) {
    const Vec2 min = offsetMin();
    sizeDelta = {v.x - min.x, v.y - min.y};
    anchoredPosition.x = min.x + sizeDelta.x * pivot.x;
    anchoredPosition.y = min.y + sizeDelta.y * pivot.y;
}

void Transform::stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    // The two calls together leave sizeDelta and the x and y of anchoredPosition at 0, whatever
    // the pivot.
    setOffsetMin({0.0f, 0.0f});
    setOffsetMax({0.0f, 0.0f});
}

Rect Transform::rectIn(const Rect& p) const {
    const float ax0 = p.x + anchorMin.x * p.width;
    const float ax1 = p.x + anchorMax.x * p.width;
    const float ay0 = p.y + anchorMin.y * p.height;
    const float ay1 = p.y + anchorMax.y * p.height;
    // sizeDelta is added to the span between the anchors. In a parent 720 wide, anchors 0..1 with
    // -40 give a width of 680, while equal anchors make sizeDelta the width itself.
    const float w = (ax1 - ax0) + sizeDelta.x;
    const float h = (ay1 - ay0) + sizeDelta.y;
    // The pivot point is placed first and the corner derived from it: anchors and pivot 0.5,
    // position 10 and width 100 put it at 370 and the left edge at 320.
    const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect Transform::worldRect() const {
    const Transform* p = parentTransform(*this);
    const Rect parentRect = p ? p->worldRect() : Rect{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
    if (isRect) return rectIn(parentRect);
    // A plain object passes on its parent's rectangle, shifted but with the same size, so rect
    // children below it still have an area to lay out in.
    Rect moved = parentRect;
    moved.x += localPosition.x;
    moved.y += localPosition.y;
    return moved;
}

float Transform::rotation() const {
    const Transform* p = parentTransform(*this);
    // A plain sum that is not wrapped: 300 below 100 gives 400.
    return (p ? p->rotation() : 0.0f) + localRotation;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parentTransform(*this);
    if (!p) return localScale;
    const Vec3 ps = p->lossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

Vec3 Transform::position() const {
    if (isRect) {
        const Rect r = worldRect();
        // The position of a rect object is its pivot point on the canvas; z is its own value,
        // without the parents'.
        return {r.x + r.width * pivot.x, r.y + r.height * pivot.y, anchoredPosition.z};
    }
    const Transform* p = parentTransform(*this);
    if (!p) return localPosition;
    const Vec3 pp = p->position();
    const Vec3 ps = p->lossyScale();
    // Scale comes before rotation. Under a parent at (10, 0) with scale 2 and rotation 90, local
    // (1, 0) becomes (2, 0), then (0, 2), and ends at (10, 2).
    const Vec2 v = rotated({localPosition.x * ps.x, localPosition.y * ps.y}, p->rotation());
    return {pp.x + v.x, pp.y + v.y, pp.z + localPosition.z * ps.z};
}

void Transform::setPosition(Vec3 world) {
    if (isRect) {
        const Vec3 now = position();
        // The rectangle moves one to one with anchoredPosition, so adding the difference is
        // enough.
        anchoredPosition.x += world.x - now.x;
        anchoredPosition.y += world.y - now.y;
        anchoredPosition.z = world.z;
        return;
    }
    const Transform* p = parentTransform(*this);
    if (!p) {
        localPosition = world;
        return;
    }
    const Vec3 pp = p->position();
    const Vec3 ps = p->lossyScale();
    // Undoes position() in reverse order: subtract the parent's position, turn back, then divide
    // by the scale.
    const Vec2 d = rotated({world.x - pp.x, world.y - pp.y}, -p->rotation());
    if (ps.x != 0.0f) localPosition.x = d.x / ps.x;
    if (ps.y != 0.0f) localPosition.y = d.y / ps.y;
    if (ps.z != 0.0f) localPosition.z = (world.z - pp.z) / ps.z;
}

void Transform::setUp(Vec2 dir) {
    if (dir.x == 0.0f && dir.y == 0.0f) return;
    // The angle is measured from the up axis, hence the swapped arguments: (0, 1) gives 0 and (-1,
    // 0) gives 90.
    setRotation(std::atan2(-dir.x, dir.y) / kDegreesToRadians);
}

void Transform::setRotation(float worldDegrees) {
    const Transform* p = parentTransform(*this);
    localRotation = worldDegrees - (p ? p->rotation() : 0.0f);
}

void Transform::rotate(float degrees) { localRotation += degrees; }

void Transform::rotateAround(Vec3 point, float degrees) {
    const Vec3 here = position();
    const Vec3 turned = rotatedAboutZ(here - point, degrees);
    setPosition(point + turned);
    // Adding to the local angle turns the world angle equally, because rotation() is a sum.
    localRotation += degrees;
}

}  // namespace engine
