#include "core/UIBaseView.h"

#include "platform/widgets/Animator.h"

void UIBaseView::Update() {
    const float delta = static_cast<float>(engine().time().deltaTime);
    secondTimer += delta;
    if (secondTimer >= 1.0f) {
        secondTimer = 0.0f;
        onUpdateSecond();
    }
    frame100Timer += delta;
    if (frame100Timer >= 0.1f) {
        frame100Timer = 0.0f;
        onUpdateFrame100();
    }
}

void UIPanel::Awake() { anim = engine::Handle<engine::Animator>(getComponent<engine::Animator>()); }
