/*
 * Advances a view's two timers with the frame time, calling the matching hook when one comes due,
 * and keeps its event listener ids so that stopListening can remove them together.
 */
#include "core/UIBaseView.h"

#include "platform/widgets/Animator.h"

void UIBaseView::Update() {
    const double delta = engine().time().deltaTime;
    if (secondTimer.advance(delta)) onUpdateSecond();
    if (frame100Timer.advance(delta)) onUpdateFrame100();
}

void UIBaseView::listen(const std::string& event, std::function<void()> listener) {
    // The handle empties when the view is destroyed, so a late event does not run a listener that
    // may use the dead view.
    engine::Handle<UIBaseView> self(this);
    listeners_.push_back(engine().events().addListener(event, std::function<void()>([self, listener] {
        if (self) listener();
    })));
}

void UIBaseView::stopListening() {
    if (listeners_.empty()) return;
    for (engine::ListenerId id : listeners_) engine().events().removeListener(id);
    listeners_.clear();
}

void UIPanel::Awake() { anim = engine::Handle<engine::Animator>(getComponent<engine::Animator>()); }
