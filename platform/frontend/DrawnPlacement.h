#pragma once
// Where and how the front end draws a widget, shared by the drawing code and by layout checks that
// measure what would be drawn without drawing it.

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "platform/frontend/TextRenderer.h"
#include "platform/widgets/Color.h"

namespace engine {

class GameObject;
class Graphic;
class Image;
class Text;

// Looks of a widget a person operates.
inline constexpr float kPressedShade = 0.78f;
inline constexpr float kDisabledShade = 0.6f;
inline constexpr float kDisabledAlpha = 0.6f;

// r with the object's scale applied about its pivot (canvas units); false when scaled to nothing.
// scaleY is the object's vertical scale, which also scales its texts' font size.
bool drawnRect(const GameObject& object, Rect r, Rect& out, float& scaleY);

// The graphic's colour with the look of the widget a person operates on the same object: dimmed while
// not interactable, darker while pressed.
Color drawnColor(const Graphic& graphic);

// The picture drawn for an image: the pressed or disabled picture of the button on the same object while
// it is pressed or not interactable and has one, else the image's own. Either is drawn in drawnColor.
const SpritePtr& drawnSprite(const Image& image);

// A text as drawn at scale 1 (the 720 x 1280 canvas at its own size): its box and ink in canvas units,
// y up, its font size in pixels and its colour. False when nothing of it would be drawn.
struct MeasuredText {
    Rect box;
    int pixelSize = 0;
    Color color;
    std::vector<TextInk::Glyph> ink;
};
bool measureDrawnText(const Text& text, TextRenderer& measurer, MeasuredText& out);

}  // namespace engine
