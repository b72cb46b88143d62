#pragma once
// Pointer events and the interfaces of the components that receive them.
//
// A component receives an event by deriving from the interface; the dispatcher (Input.h) sends each event
// to every active, enabled component of the first object, from the hit object up its parents, that has
// a receiver of that event.

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

struct PointerEventData {
    Vec2 position;       // canvas coordinates (720 x 1280, y up)
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous pointer event
    float scrollDelta = 0.0f;  // wheel steps, positive away from the user
    bool dragging = false;
    bool eligibleForClick = false;
    Handle<GameObject> hit;           // the raycast target under the pointer
    Handle<GameObject> pointerPress;  // receiver of the press
    Handle<GameObject> pointerDrag;   // receiver of the drag
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace engine
