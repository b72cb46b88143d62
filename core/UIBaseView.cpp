#include "core/UIBaseView.h"

#include "platform/widgets/Animator.h"

void UIBaseView::Update() {
    const double delta = engine().time().deltaTime;
    if (secondTimer.advance(delta)) onUpdateSecond();
    if (frame100Timer.advance(delta)) onUpdateFrame100();
}

void UIPanel::Awake() { anim = engine::Handle<engine::Animator>(getComponent<engine::Animator>()); }
