#pragma once
// Shortcuts over the engine that the battle code shares. Screen points are canvas points (y up), seen
// through the main camera; without one, through a camera at the world origin (headless runs).

#include "platform/engine/Engine.h"

class BattleUtils {
public:
    static void SetLocalPosition(engine::Transform& trans, float x, float y, float z);
    static void SetLocalEulerAngles(engine::Transform& trans, float x, float y, float z);  // only z turns
    static void SetLocalScale(engine::Transform& trans, float x, float y, float z);
    static void SetAnchoredPosition(engine::Transform& rect, float x, float y);
    static engine::Vec3 WorldToScreenPoint(engine::Vec3 world);
    static engine::Vec3 WorldToViewportPoint(engine::Vec3 world);
    // The main camera's position, or where the default camera stands.
    static engine::Vec3 CameraPosition();
    static void SetCameraPosition(engine::Vec3 position);

    static constexpr engine::Vec3 kDefaultCameraPosition{0.0f, 0.0f, -10.0f};
};

// A battle record kept for reports; ordered by ascending id (CompareTo never answers 0).
class BattleLog {
public:
    int id = 0, time = 0, uid = 0, flag = 0;
    int param1 = 0, param2 = 0, param3 = 0, param4 = 0, param5 = 0, param6 = 0, param7 = 0;
    int CompareTo(const BattleLog& other) const { return id < other.id ? -1 : 1; }
};

// Fits the camera to the screen: the canvas is letterboxed by the front end, so there is nothing to fit.
class CameraFit : public engine::Component {
public:
    void FitCamera() {}
};
