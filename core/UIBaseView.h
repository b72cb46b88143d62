#pragma once
// Base of every window's view. The engine's creation hook (Awake), first-frame hook (Start) and per-frame
// hook (Update) are the window's own; a view overriding them calls the base first. The per-frame hook
// drives a one-second and a tenth-of-a-second timer, each firing at most once a frame (the remainder is
// dropped). Views register the handlers their template binds to presses (HandlerRegistry).

#include <functional>
#include <string>
#include <vector>

#include "core/FrameTimer.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/HandlerRegistry.h"

class UIBaseView : public engine::Component, public engine::HandlerRegistry {
public:
    std::string viewName;
    FrameTimer secondTimer{1.0};
    FrameTimer frame100Timer{0.1};

    virtual void onUpdateSecond() {}
    virtual void onUpdateFrame100() {}
    virtual void onInit(const std::string& v) { viewName = v; }
    // Run by the window manager just before the window is destroyed; the base ends the view's listening.
    // A view overriding it calls the base.
    virtual void onDestroy() { stopListening(); }

protected:
    void Awake() override {}
    void Start() override {}
    void Update() override;
    void OnDestroy() override { stopListening(); }

    // Calls listener on each engine event of that name until the view closes (onDestroy) or its window is
    // destroyed, whichever comes first.
    void listen(const std::string& event, std::function<void()> listener);

private:
    void stopListening();

    std::vector<engine::ListenerId> listeners_;
};

// The animator holder no window uses; UIUtil::FindPanel returns it.
class UIPanel : public engine::Component {
public:
    engine::Handle<engine::Animator> anim;

protected:
    void Awake() override;
};
