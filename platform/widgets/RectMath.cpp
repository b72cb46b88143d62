/*
 * Converts canvas points by plain offsets: one function subtracts the rectangle's position, the
 * other keeps x and y and takes its z.
 */
#include "platform/widgets/RectMath.h"

#include "platform/engine/Transform.h"

namespace engine {

bool screenPointToLocalPointInRectangle(const Transform& rect, Vec2 p, Vec2& local) {
    const Vec3 origin = rect.position();
    local = {p.x - origin.x, p.y - origin.y};
    return true;
}

bool screenPointToWorldPointInRectangle(const Transform& rect, Vec2 p, Vec3& world) {
    world = {p.x, p.y, rect.position().z};
    return true;
}

}  // namespace engine
