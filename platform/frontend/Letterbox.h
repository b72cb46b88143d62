#pragma once
// Fitting the 720 x 1280 canvas into a window of any size: the largest uniform scale that fits, centred,
// with bars on the sides that are left over. Window pixels are y down; the canvas is y up.

#include "platform/engine/Math.h"

namespace engine {

struct Letterbox {
    float scale = 1.0f;  // window pixels per canvas unit
    float x = 0.0f;      // left edge of the canvas in the window, pixels
    float y = 0.0f;      // top edge of the canvas in the window, pixels
    float width() const { return kCanvasWidth * scale; }
    float height() const { return kCanvasHeight * scale; }

    // Canvas point under a window pixel (may lie outside the canvas when the pixel is in a bar).
    Vec2 toCanvas(float windowX, float windowY) const;
    // Window pixel of a canvas point.
    Vec2 toWindow(Vec2 canvas) const;
};

// A window without area gets scale 0, so nothing is drawn and no point maps anywhere sensible.
Letterbox fitCanvas(int windowWidth, int windowHeight);

}  // namespace engine
