/*
 * Works out a widget's drawn box, picture and colour, so that drawing and measuring agree.
 * drawnRect rejects objects scaled to nothing; drawnColor and drawnSprite look up the Selectable
 * on the same object for its state. measureDrawnText combines the box and colour with the glyph
 * boxes of a TextRenderer.
 */
#include "platform/frontend/DrawnPlacement.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/Text.h"

namespace engine {

bool drawnRect(const GameObject& object, Rect r, Rect& out, float& scaleY) {
    const Transform& t = object.transform();
    const Vec3 s = t.lossyScale();
    if (s.x == 0.0f || s.y == 0.0f) return false;
    const Vec2 pivot = t.isRect ? t.pivot : Vec2{0.5f, 0.5f};
    const float px = r.x + r.width * pivot.x;
    const float py = r.y + r.height * pivot.y;
    const float w = r.width * std::fabs(s.x);
    const float h = r.height * std::fabs(s.y);
    // The pivot stays put while the size changes: x 10, width 100, pivot 0.5 and scale 2 give px
    // 60, w 200 and a left edge at -40. A negative scale counts only by its size here.
    out = {px - w * pivot.x, py - h * pivot.y, w, h};
    scaleY = std::fabs(s.y);
    return w > 0.0f && h > 0.0f;
}

const SpritePtr& drawnSprite(const Image& image) {
    const auto* b = dynamic_cast<const Button*>(image.gameObject().getComponent<Selectable>());
    if (!b) return image.sprite();
    // Disabled wins over pressed, and a missing state picture falls back below.
    const SpritePtr& state = !b->isInteractable() ? b->disabledSprite() : b->isPressed() ? b->pressedSprite() : image.sprite();
    return state ? state : image.sprite();
}

Color drawnColor(const Graphic& g) {
    Color c = g.color();
    const auto* sel = g.gameObject().getComponent<Selectable>();
    if (!sel) return c;
    if (!sel->isInteractable()) {
        c = {c.r * kDisabledShade, c.g * kDisabledShade, c.b * kDisabledShade, c.a * kDisabledAlpha};
    } else if (const auto* b = dynamic_cast<const Button*>(sel); b && b->isPressed()) {
        c = {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
    }
    return c;
}

bool measureDrawnText(const Text& text, TextRenderer& measurer, MeasuredText& out) {
    float scaleY = 1.0f;
    if (!drawnRect(text.gameObject(), text.canvasRect(), out.box, scaleY)) return false;
    out.pixelSize = static_cast<int>(std::lround(text.fontSize() * scaleY));
    if (out.pixelSize < 1) return false;
    out.color = drawnColor(text);
    // The drawing code works in window pixels, y down: at scale 1 they are canvas units turned over.
    const float top = kCanvasHeight - out.box.y - out.box.height;
    TextInk ink = measurer.measure(text.runs(), out.pixelSize, text.alignment(), out.box.x, top, out.box.width,
                                   out.box.height);
    out.ink.clear();
    for (TextInk::Glyph& g : ink.glyphs) {
        // The same turnover maps back to y up: a glyph at y 1130, 50 high, lands at 1280 - 1130 -
        // 50 = 100.
        g.box.y = kCanvasHeight - g.box.y - g.box.height;
        out.ink.push_back(g);
    }
    return !out.ink.empty();
}

}  // namespace engine
