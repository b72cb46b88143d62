#pragma once
// Placement of a GameObject. Every object has one; UI objects (created from a template node with "rect",
// or with isRect set) also use the rect fields, laid out against the parent's rectangle.
//
// Plain transforms: localPosition, localRotation (degrees about z) and localScale; z of the scale may be 0
// (flattened UI), so nothing here inverts a matrix. Rect transforms: anchors, pivot, anchoredPosition and
// sizeDelta as in the usual UI model; the rectangle is computed from the parent's by rectIn().

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    // Plain placement (also used for world objects under a UI object's rect).
    Vec3 localPosition{};
    float localRotation = 0.0f;  // degrees about z, counter-clockwise: the only local Euler angle kept
    Vec3 localScale{1.0f, 1.0f, 1.0f};

    // Rect placement.
    bool isRect = false;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec3 anchoredPosition{};  // z kept for completeness; layout uses x and y
    Vec2 sizeDelta{100.0f, 100.0f};

    // Edges relative to the anchors (the stretch form of sizeDelta and anchoredPosition).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Stretch over the parent: anchors 0..1, both offsets 0.
    void stretch();

    // This rectangle in the parent's space, given the parent's rectangle (scale not applied).
    Rect rectIn(const Rect& parentRect) const;
    // This rectangle on the reference canvas: walks up to the root, whose parent is the canvas
    // (0, 0, 720, 1280). Plain transforms in the chain move the rectangle by their local position.
    Rect worldRect() const;

    // World placement of plain transforms (2D: rotation about z, scale per axis).
    Vec3 position() const;
    void setPosition(Vec3 world);  // axes whose world scale is 0 keep their local value
    float rotation() const;        // world degrees
    Vec3 lossyScale() const;
    // Turns the object so that its local up axis (0, 1) points along dir (dir of length 0 does nothing).
    void setUp(Vec2 dir);
    void setRotation(float worldDegrees);
    // Turns the object about its own forward axis (counter-clockwise seen from the camera for degrees > 0).
    void rotate(float degrees);
    // Moves the object on a circle about `point` by `degrees` and turns it by the same angle.
    void rotateAround(Vec3 point, float degrees);

private:
    GameObject* owner_;
};

}  // namespace engine
