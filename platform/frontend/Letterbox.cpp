/*
 * Converts between window pixels and canvas units with one uniform scale and an offset, flipping y
 * on the way.
 */
#include "platform/frontend/Letterbox.h"

#include <algorithm>

namespace engine {

Vec2 Letterbox::toCanvas(float windowX, float windowY) const {
    // Avoids a division by zero; the returned point lies outside the canvas.
    if (scale <= 0.0f) return {-1.0f, -1.0f};
    return {(windowX - x) / scale, kCanvasHeight - (windowY - y) / scale};
}

Vec2 Letterbox::toWindow(Vec2 canvas) const {
    return {x + canvas.x * scale, y + (kCanvasHeight - canvas.y) * scale};
}

Letterbox fitCanvas(int windowWidth, int windowHeight) {
    Letterbox box;
    if (windowWidth <= 0 || windowHeight <= 0) {
        box.scale = 0.0f;
        return box;
    }
    // The tighter axis decides: 1080 x 960 gives min(1.5, 0.75) = 0.75, hence x = 270, y = 0.
    box.scale = std::min(static_cast<float>(windowWidth) / kCanvasWidth,
                         static_cast<float>(windowHeight) / kCanvasHeight);
    box.x = (static_cast<float>(windowWidth) - box.width()) * 0.5f;
    box.y = (static_cast<float>(windowHeight) - box.height()) * 0.5f;
    return box;
}

}  // namespace engine
