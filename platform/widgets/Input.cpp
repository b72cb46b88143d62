/*
 * Turns pointer, scroll, text and axis calls into events on UI objects. uiDrawList flattens the
 * object tree into drawing order, hitAt walks it from the top to find the object under a point,
 * and findReceiver climbs from there to an object that send() can deliver to. Press, drag, hover,
 * focus and axis values live in gState, which belongs to one engine at a time. A gesture runs
 * pointerDown, pointerMove, pointerUp; clickObject and typeInto start from a given object and do
 * without the hit test.
 */
#include "platform/widgets/Input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/PointerEvents.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Selectable.h"

namespace engine {

namespace {

bool isLive(const GameObject* o) {
    return o && !o->isPendingDestroy() && o->activeInHierarchy();
}

int layerIndexOfName(std::string_view name) {
    for (std::size_t i = 0; i < kUILayerNames.size(); ++i)
        if (kUILayerNames[i] == name) return static_cast<int>(i);
    // Unknown names get -1, which sorts below the named layers.
    return -1;
}

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet get size 0 instead of a negative one: 0..10 and 20..30 give x0 =
    // 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Gathers the draw items in one walk over the tree. The viewport list grows during the walk, which
// works because a scroll view above its viewport is visited first.
struct Collector {
    std::vector<DrawItem> items;
    std::vector<const GameObject*> viewports;  // of the scroll views met so far

    // Besides answering, this records the viewports of the object's scroll views, so it has to run
    // for every live object. Recording comes before the search, so a scroll view that is its own
    // viewport clips too.
    bool clipsChildren(GameObject& o) {
        for (ScrollRect* s : o.getComponents<ScrollRect>())
            if (s->isActiveAndEnabled())
                if (GameObject* v = s->viewport()) viewports.push_back(v);
        if (std::find(viewports.begin(), viewports.end(), &o) != viewports.end()) return true;
        for (Mask* m : o.getComponents<Mask>())
            if (m->isActiveAndEnabled()) return true;
        return false;
    }

    // An object's own graphics are added before its children, which therefore draw over it. A dead
    // or inactive object drops its whole subtree.
    void collect(GameObject& o, int layer, bool clipped, Rect clip) {
        if (!isLive(&o)) return;
        for (const auto& c : o.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && !g->isPendingDestroy() && g->isActiveAndEnabled()) items.push_back({g, layer, clipped, clip});
        }
        if (clipsChildren(o)) {
            const Rect r = o.transform().worldRect();
            // The object's rectangle narrows the clip for its children only; its own graphics
            // above kept the clip of its parents. Without an earlier clip there is nothing to
            // intersect with.
            clip = clipped ? intersect(clip, r) : r;
            clipped = true;
        }
        // Direct children of the top-level UIRoot choose the layer by their name; deeper objects
        // inherit it.
        const bool uiRoot = o.name() == "UIRoot" && o.parent() == nullptr;
        for (GameObject* child : o.children())
            collect(*child, uiRoot ? layerIndexOfName(child->name()) : layer, clipped, clip);
    }
};

// The first object from `from` up its parents with an active, enabled receiver of I.
template <class I>
GameObject* findReceiver(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent()) {
        // A dead or inactive object ends the climb, so nothing above it receives the event.
        if (!isLive(o)) return nullptr;
        for (const auto& c : o->components()) {
            if (c->isPendingDestroy() || !c->isActiveAndEnabled()) continue;
            if (dynamic_cast<I*>(c.get())) return o;
        }
    }
    return nullptr;
}

template <class I>
void send(GameObject* target, PointerEventData& data, void (I::*method)(PointerEventData&), const char* what) {
    if (!isLive(target)) return;
    // Handlers may destroy components or add new ones, so the receivers are collected as handles
    // before the first call, and each is checked again right before its turn.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : target->components())
        if (dynamic_cast<I*>(c.get())) receivers.emplace_back(c.get());
    for (const Handle<Component>& h : receivers) {
        Component* c = h.get();
        if (!c || c->isPendingDestroy() || !c->isActiveAndEnabled() || !isLive(target)) continue;
        I* receiver = dynamic_cast<I*>(c);
        guarded(std::string(what) + " of " + c->className() + " at " + target->path(),
                [&] { (receiver->*method)(data); });
    }
}

// State of the single pointer, plus focus and axes, for the engine it was gathered under. Objects
// are held by handle because they may be destroyed between two calls.
struct PointerState {
    Engine* engine = nullptr;
    bool down = false;
    Vec2 last;
    PointerEventData data;
    Handle<GameObject> clickTarget;
    std::vector<Handle<GameObject>> hovered;
    Handle<InputField> focused;
    std::map<std::string, float, std::less<>> axes;
};

PointerState gState;

// Returns the current engine and starts from empty state when it has changed, so that a press,
// focus or axis value does not carry over to another engine. Some callers use it for that effect
// alone.
Engine* currentEngine() {
    Engine* e = Engine::currentOrNull();
    if (e != gState.engine) {
        gState = PointerState{};
        gState.engine = e;
    }
    return e;
}

GameObject* hitAt(Engine& engine, Vec2 p) {
    const std::vector<DrawItem> items = uiDrawList(engine);
    // The last item drawn is on top, so the search runs backwards. The clip test makes parts
    // scrolled or masked out of view let the pointer through.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->clipped && !it->clip.contains(p)) continue;
        if (it->graphic->hitTest(p)) return &it->graphic->gameObject();
    }
    return nullptr;
}

// The hovered set is the hit object and its parents. Moving from one button to another in the same
// panel sends an exit to the first and an enter to the second; the panel, in both chains, gets
// neither.
void updateHover(GameObject* hit, PointerEventData& data) {
    std::vector<Handle<GameObject>> chain;
    for (GameObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<Handle<GameObject>>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const Handle<GameObject>& h) { return h.get() == o; });
    };
    const std::vector<Handle<GameObject>> old = gState.hovered;
    // Stored before events go out, so a handler that calls back into Input finds the new chain,
    // while the loops run on local copies.
    gState.hovered = chain;
    for (const Handle<GameObject>& h : old) {
        if (h && !contains(chain, h.get()))
            send<IPointerExitHandler>(h.get(), data, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
    }
    for (const Handle<GameObject>& h : chain) {
        if (h && !contains(old, h.get()))
            send<IPointerEnterHandler>(h.get(), data, &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter");
    }
}

// A press anywhere but on the focused field (or inside it) ends its edit.
void blurUnless(GameObject* hit) {
    InputField* f = gState.focused.get();
    if (!f) return;
    for (GameObject* o = hit; o; o = o->parent())
        if (o == &f->gameObject()) return;
    f->deactivateInputField();
}

// Press on `hit`: returns the click receiver to remember.
GameObject* press(GameObject* hit, PointerEventData& data) {
    // Comes first, so the old field's edit is finished before a handler of the newly pressed
    // object runs.
    blurUnless(hit);
    GameObject* target = findReceiver<IPointerDownHandler>(hit);
    if (target) {
        send<IPointerDownHandler>(target, data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    } else {
        // Without a down receiver the click receiver counts as the pressed object, and gets the up
        // event if it handles one.
        target = findReceiver<IPointerClickHandler>(hit);
    }
    data.pointerPress = Handle<GameObject>(target);
    return findReceiver<IPointerClickHandler>(hit);
}

// Release over `hit` after a press that remembered `clickTarget`.
void release(GameObject* hit, GameObject* clickTarget, PointerEventData& data) {
    // Looked up before the up event, whose handler could change the tree. Comparing receivers
    // rather than hit objects lets a press on a button's label and a release on its background
    // still click.
    GameObject* clickNow = findReceiver<IPointerClickHandler>(hit);
    if (GameObject* p = data.pointerPress.get())
        send<IPointerUpHandler>(p, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    if (data.eligibleForClick && clickTarget && clickNow == clickTarget)
        send<IPointerClickHandler>(clickTarget, data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    if (data.dragging)
        if (GameObject* d = data.pointerDrag.get())
            send<IEndDragHandler>(d, data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
}

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

int uiLayerIndex(const GameObject& object) {
    const GameObject* child = &object;
    // `child` trails one step behind `p`, so on reaching the top-level UIRoot it is the layer
    // object. UIRoot itself and objects outside it give -1.
    for (const GameObject* p = object.parent(); p; child = p, p = p->parent()) {
        if (p->parent() == nullptr && p->name() == "UIRoot") return layerIndexOfName(child->name());
    }
    return -1;
}

std::vector<DrawItem> uiDrawList(Engine& engine) {
    Collector c;
    for (GameObject* root : engine.roots()) c.collect(*root, -1, false, {});
    // Stable, because items of one layer must keep their tree order; it decides what covers what.
    std::stable_sort(c.items.begin(), c.items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.layer < b.layer; });
    // A member of a local is not moved implicitly, so without std::move the list would be copied.
    return std::move(c.items);
}

GameObject* Input::raycast(float x, float y) {
    Engine* e = currentEngine();
    return e ? hitAt(*e, {x, y}) : nullptr;
}

void Input::pointerDown(float x, float y) {
    Engine* e = currentEngine();
    if (!e) return;
    // A press while the pointer is down first ends the earlier one, so its receivers still get
    // their up and end-drag events.
    if (gState.down) pointerUp(x, y);
    const Vec2 p{x, y};
    GameObject* hit = hitAt(*e, p);
    PointerEventData& data = gState.data;
    data = PointerEventData{};
    data.position = p;
    data.pressPosition = p;
    data.eligibleForClick = true;
    data.hit = Handle<GameObject>(hit);
    gState.last = p;
    updateHover(hit, data);
    gState.clickTarget = Handle<GameObject>(press(hit, data));
    data.pointerDrag = Handle<GameObject>(findReceiver<IDragHandler>(hit));
    // Set last, so isPointerDown() is still false in the handlers of the press.
    gState.down = true;
}

void Input::pointerMove(float x, float y) {
    Engine* e = currentEngine();
    if (!e) return;
    const Vec2 p{x, y};
    PointerEventData& data = gState.data;
    data.delta = {p.x - gState.last.x, p.y - gState.last.y};
    data.position = p;
    gState.last = p;
    GameObject* hit = hitAt(*e, p);
    data.hit = Handle<GameObject>(hit);
    updateHover(hit, data);
    if (!gState.down) return;
    GameObject* dragTarget = data.pointerDrag.get();
    if (!isLive(dragTarget)) return;
    // Measured from the press, not the previous move, so many small steps add up to a drag.
    if (!data.dragging && distance(p, data.pressPosition) >= kDragThreshold) {
        data.dragging = true;
        send<IBeginDragHandler>(dragTarget, data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
    }
    if (!data.dragging) return;
    // When the drag belongs to another object, such as a scroll view around a pressed button, the
    // button gets its up event now and the click is cancelled. Resetting the handle keeps
    // release() from sending that event again.
    if (GameObject* pressed = data.pointerPress.get(); pressed && pressed != dragTarget) {
        send<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        data.eligibleForClick = false;
        data.pointerPress.reset();
    }
    send<IDragHandler>(dragTarget, data, &IDragHandler::OnDrag, "OnDrag");
}

void Input::pointerUp(float x, float y) {
    Engine* e = currentEngine();
    if (!e || !gState.down) return;
    const Vec2 p{x, y};
    // A release at a new point counts as a move first, so hover and drag catch up before the up
    // event.
    if (!(p == gState.last)) pointerMove(x, y);
    PointerEventData& data = gState.data;
    data.delta = {};
    GameObject* hit = hitAt(*e, p);
    data.hit = Handle<GameObject>(hit);
    gState.down = false;
    release(hit, gState.clickTarget.get(), data);
    // Cleared only after release(), which reads these to choose the events it sends.
    data.dragging = false;
    data.pointerPress.reset();
    data.pointerDrag.reset();
    gState.clickTarget.reset();
}

void Input::click(float x, float y) {
    pointerDown(x, y);
    pointerUp(x, y);
}

void Input::drag(float fromX, float fromY, float toX, float toY, int steps) {
    if (steps < 1) steps = 1;
    pointerDown(fromX, fromY);
    for (int i = 1; i <= steps; ++i) {
        // Four steps from 0 to 100 move to 25, 50, 75 and 100.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        pointerMove(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
    }
    pointerUp(toX, toY);
}

void Input::scroll(float x, float y, float delta) {
    Engine* e = currentEngine();
    if (!e) return;
    // Uses its own event data, so scrolling leaves a press or drag in progress alone.
    PointerEventData data;
    data.position = {x, y};
    data.scrollDelta = delta;
    GameObject* hit = hitAt(*e, data.position);
    data.hit = Handle<GameObject>(hit);
    if (GameObject* target = findReceiver<IScrollHandler>(hit))
        send<IScrollHandler>(target, data, &IScrollHandler::OnScroll, "OnScroll");
}

bool Input::isPointerDown() {
    currentEngine();
    return gState.down;
}

// Clicks through a given object without a hit test, so one that is covered, clipped or no raycast
// target can be clicked too. The events use local data and leave the pointer's press state alone,
// though the press can still end the edit of the focused field.
ClickResult Input::clickObject(GameObject& object) {
    currentEngine();
    if (!isLive(&object)) return ClickResult::Inactive;
    GameObject* clickTarget = findReceiver<IPointerClickHandler>(&object);
    const Vec2 centre = object.transform().worldRect().center();
    PointerEventData data;
    data.position = centre;
    data.pressPosition = centre;
    data.eligibleForClick = true;
    data.hit = Handle<GameObject>(&object);
    press(&object, data);
    if (!clickTarget) {
        // Without a click receiver the pressed object still gets its up event.
        release(&object, nullptr, data);
        return ClickResult::NoReceiver;
    }
    // Read before the release, since the click itself may disable or destroy the target. The click
    // event is sent either way; this only decides the result.
    bool interactable = true;
    for (Selectable* s : clickTarget->getComponents<Selectable>())
        if (!s->isInteractable()) interactable = false;
    release(&object, clickTarget, data);
    return interactable ? ClickResult::Clicked : ClickResult::NotInteractable;
}

ClickResult Input::typeInto(GameObject& object, std::string_view text) {
    if (!isLive(&object)) return ClickResult::Inactive;
    InputField* field = object.getComponent<InputField>();
    if (!field) return ClickResult::NoReceiver;
    if (!field->isInteractable() || field->readOnly()) return ClickResult::NotInteractable;
    // Handlers run by the click may destroy the field, so the handle is tested before the pointer
    // is used again.
    Handle<InputField> alive(field);
    clickObject(object);
    if (!alive || !field->isFocused()) return ClickResult::NotInteractable;
    field->setText(text);
    field->deactivateInputField();
    return ClickResult::Clicked;
}

InputField* Input::focusedField() {
    currentEngine();
    return gState.focused.get();
}

void Input::setFocusedField(InputField* field) {
    currentEngine();
    gState.focused = Handle<InputField>(field);
}

void Input::typeText(std::string_view utf8) {
    if (InputField* f = focusedField()) f->insertText(utf8);
}

void Input::backspace() {
    if (InputField* f = focusedField()) f->deleteBackward();
}

void Input::submit() {
    if (InputField* f = focusedField()) f->deactivateInputField();
}

float Input::getAxisRaw(std::string_view axis) {
    currentEngine();
    auto it = gState.axes.find(axis);
    return it == gState.axes.end() ? 0.0f : it->second;
}

void Input::setAxisRaw(std::string_view axis, float value) {
    currentEngine();
    // NaN is handled first because std::clamp would pass it through; 3 is stored as 1.
    value = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    gState.axes[std::string(axis)] = value;
}

void Input::reset() {
    // Drops press, hover, focus and axes without sending exit or up events.
    gState = PointerState{};
    gState.engine = Engine::currentOrNull();
}

}  // namespace engine
