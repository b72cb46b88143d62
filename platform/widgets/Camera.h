#pragma once
// The orthographic camera that sees the scene (world) sprites. It looks along +z; a world unit shows as
// `pixelsPerUnit` canvas pixels and the camera's position is the centre of the 720 x 1280 canvas.
// Screen points are canvas points, y up, measured from the lower-left corner; their z is the distance
// in front of the camera.
//
// Template fields: "pixelsPerUnit" (default 100), "main" (default true: Camera::main() finds it).

#include <vector>

#include "platform/engine/Math.h"
#include "platform/widgets/ConfigurableComponent.h"

namespace engine {

class Camera : public ConfigurableComponent {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // The first enabled main camera on an active object, or nullptr.
    static Camera* main();

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }
    bool isMain() const { return main_; }
    void setMain(bool on) { main_ = on; }

    float pixelWidth() const { return kCanvasWidth; }
    float pixelHeight() const { return kCanvasHeight; }

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // The screen point divided by the canvas size: (0, 0) lower left, (1, 1) upper right.
    Vec3 worldToViewportPoint(Vec3 world) const;

    // The same mapping for a camera at `cameraPosition` (used where no camera object exists).
    static Vec3 worldToScreen(Vec3 world, Vec3 cameraPosition, float pixelsPerUnit);

protected:
    void readFields(FieldReader& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    bool main_ = true;
};

}  // namespace engine
