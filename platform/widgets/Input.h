#pragma once
// Pointer and text input for the widgets of the current engine.
//
// The host (front end, automation runner, tests) calls these between frames, in canvas coordinates
// (720 x 1280, y up). A pointer hit goes to the topmost raycast target under it: widgets under the seven
// layers of "UIRoot" are ordered by layer, then depth first (a later sibling is on top); widgets
// outside those layers lie below them. Inactive and destroyed objects, disabled components, targets
// with raycastTarget off and points outside a clipping mask or scroll viewport are skipped.
//
// Each event goes to the first object, from the hit object up its parents, with a receiver of it:
//   down   to the down receiver (press target); the click receiver is remembered.
//   move   past kDragThreshold from the press, with a drag receiver: begin-drag, then drag. A drag on
//          another object than the press target takes the press away: the press target gets its up
//          at once and no click follows (dragging a list does not click its cells).
//   up     to the press target; then a click when the click receiver under the pointer is the one
//          remembered at the press and no drag took the press; then end-drag.
// A press elsewhere than the focused input field ends its edit.

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Engine;
class GameObject;
class Graphic;
class InputField;

inline constexpr std::array<std::string_view, 7> kUILayerNames = {
    "SceneLayer", "BackgroudLayer", "NormalLayer", "BattleLayer", "InfoLayer", "TipLayer", "TopLayer"};

// The layer index of an object under "UIRoot/<layer>"; -1 for any other object.
int uiLayerIndex(const GameObject& object);

struct DrawItem {
    Graphic* graphic = nullptr;
    int layer = -1;       // uiLayerIndex of its object
    bool clipped = false;
    Rect clip;            // canvas rectangle it is clipped to, when clipped
};
// Every active, enabled graphic in drawing order (first is drawn first, last is on top).
std::vector<DrawItem> uiDrawList(Engine& engine);

enum class ClickResult {
    Clicked,          // the click reached an interactable receiver
    NotInteractable,  // down and up were delivered; the receiver is not interactable
    NoReceiver,       // nothing on the object or above it takes clicks
    Inactive,         // the object is inactive or destroyed: nothing was delivered
};

class Input {
public:
    static constexpr float kDragThreshold = 10.0f;

    static void pointerDown(float x, float y);
    static void pointerMove(float x, float y);
    static void pointerUp(float x, float y);
    static void click(float x, float y);
    // Press at from, move to `to` in `steps` equal moves, release there.
    static void drag(float fromX, float fromY, float toX, float toY, int steps = 1);
    static void scroll(float x, float y, float delta);
    static bool isPointerDown();

    // The automation's click on an object by path: down, up and click delivered to the receivers of the
    // object itself, as a press and release over its centre would, whatever lies on top of it.
    static ClickResult clickObject(GameObject& object);

    // The automation's typing into an input field by path: a click on it, the whole text replaced by
    // `text` as if typed (limit and content type apply), then the end of the edit. NoReceiver when the
    // object has no input field.
    static ClickResult typeInto(GameObject& object, std::string_view text);

    // The topmost raycast target at (x, y), or nullptr.
    static GameObject* raycast(float x, float y);

    // Text typing goes to the focused input field (nothing when none).
    static InputField* focusedField();
    static void typeText(std::string_view utf8);
    static void backspace();
    static void submit();  // ends the edit of the focused field

    // Raw input axes ("Horizontal", "Vertical"): -1..1, set by the host from keys or a game pad; an axis
    // never set reads 0.
    static float getAxisRaw(std::string_view axis);
    static void setAxisRaw(std::string_view axis, float value);

    // Forgets the pointer, the focus and the axes (a new engine, or tests).
    static void reset();

private:
    friend class InputField;
    static void setFocusedField(InputField* field);
};

}  // namespace engine
