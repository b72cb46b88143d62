#pragma once
// Canvas points and rectangles. UI objects live in canvas coordinates (720 x 1280, y up), which are
// also the pointer's coordinates, so no camera is involved.

#include "platform/engine/Math.h"

namespace engine {

class Transform;

// The point p relative to the rectangle's pivot. Scale is not applied, as in the engine's rect layout,
// so the result can be used as a child's anchored position directly. Always succeeds.
bool screenPointToLocalPointInRectangle(const Transform& rect, Vec2 p, Vec2& local);
// The canvas point under p on the rectangle's plane (z of the rectangle). Always hits.
bool screenPointToWorldPointInRectangle(const Transform& rect, Vec2 p, Vec3& world);

}  // namespace engine
