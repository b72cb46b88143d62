/*
 * Sets local transform values and converts world points to canvas points, using the main camera
 * when there is one and fixed defaults otherwise.
 */
#include "battle/BattleUtils.h"

#include "platform/widgets/Camera.h"

void BattleUtils::SetLocalPosition(engine::Transform& trans, float x, float y, float z) { trans.localPosition = {x, y, z}; }

// localRotation is a single angle, so the x and y angles are dropped.
void BattleUtils::SetLocalEulerAngles(engine::Transform& trans, float, float, float z) { trans.localRotation = z; }

void BattleUtils::SetLocalScale(engine::Transform& trans, float x, float y, float z) { trans.localScale = {x, y, z}; }

void BattleUtils::SetAnchoredPosition(engine::Transform& rect, float x, float y) {
    rect.anchoredPosition.x = x;
    rect.anchoredPosition.y = y;
}

engine::Vec3 BattleUtils::WorldToScreenPoint(engine::Vec3 world) {
    if (const engine::Camera* camera = engine::Camera::main()) return camera->worldToScreenPoint(world);
    return engine::Camera::worldToScreen(world, kDefaultCameraPosition, engine::Camera::kDefaultPixelsPerUnit);
}

engine::Vec3 BattleUtils::WorldToViewportPoint(engine::Vec3 world) {
    const engine::Vec3 s = WorldToScreenPoint(world);
    // Dividing by the canvas size maps the visible area to 0..1, with 0.5 halfway across; z passes
    // through unscaled.
    return {s.x / engine::kCanvasWidth, s.y / engine::kCanvasHeight, s.z};
}

engine::Vec3 BattleUtils::CameraPosition() {
    if (const engine::Camera* camera = engine::Camera::main()) return camera->transform().position();
    return kDefaultCameraPosition;
}

void BattleUtils::SetCameraPosition(engine::Vec3 position) {
    // Without a main camera the call does nothing, and CameraPosition keeps answering the default.
    if (engine::Camera* camera = engine::Camera::main()) camera->transform().setPosition(position);
}
