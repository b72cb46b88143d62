/*
 * Maps points between world, canvas and viewport space for an orthographic view, and finds the
 * main camera of the current engine. OnEnable and OnDisable keep a static list of plain pointers
 * that main() searches; the mapping methods ignore that list and use just the canvas size, a scale
 * and the camera's position.
 */
#include "platform/widgets/Camera.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace engine {

namespace {

// Enabled cameras in the order they were enabled (main thread only, like every component hook).
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    const Engine* current = Engine::currentOrNull();
    // The list is shared by the engines of the process, so a camera of another engine is passed
    // over, and without a current engine nothing matches.
    for (Camera* c : enabledCameras())
        if (c->isMain() && c->isActiveAndEnabled() && &c->engine() == current) return c;
    return nullptr;
}

Vec3 Camera::worldToScreen(Vec3 world, Vec3 cameraPosition, float ppu) {
    // At 100 pixels per unit, a point one unit right of the camera lands at x = 1 * 100 + 360 =
    // 460.
    return {(world.x - cameraPosition.x) * ppu + kCanvasWidth * 0.5f,
            (world.y - cameraPosition.y) * ppu + kCanvasHeight * 0.5f, world.z - cameraPosition.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return worldToScreen(world, transform().position(), pixelsPerUnit_);
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec3 c = transform().position();
    return {(screen.x - kCanvasWidth * 0.5f) / pixelsPerUnit_ + c.x,
            (screen.y - kCanvasHeight * 0.5f) / pixelsPerUnit_ + c.y, screen.z + c.z};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec3 s = worldToScreenPoint(world);
    return {s.x / kCanvasWidth, s.y / kCanvasHeight, s.z};
}

void Camera::readFields(FieldReader& r) {
    r.read("pixelsPerUnit", pixelsPerUnit_);
    // The negated comparison also rejects NaN, which `<= 0` would let through.
    if (!(pixelsPerUnit_ > 0.0f)) r.fail("pixelsPerUnit", "must be above 0");
    r.read("main", main_);
}

void Camera::OnEnable() {
    auto& cameras = enabledCameras();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

// A pointer left here after the camera's destruction would make main() read freed memory.
void Camera::OnDisable() { std::erase(enabledCameras(), this); }

}  // namespace engine
