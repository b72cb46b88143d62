#include "core/UIScaleButton.h"

#include "core/AudioManager.h"

void UIScaleButton::readFields(engine::FieldReader& r) {
    engine::Button::readFields(r);
    r.read("scaleable", scaleable);
}

void UIScaleButton::Awake() {
    engine::Button::Awake();
    engine::GameObject* label = gameObject().find("Text");
    btnLabel = label ? label->getComponent<engine::Text>() : nullptr;
    btnImage = getComponent<engine::Image>();
}

void UIScaleButton::setString(const std::string& name) {
    if (btnLabel) btnLabel->setText(name);
}
void UIScaleButton::setStringColor(const engine::Color& color) {
    if (btnLabel) btnLabel->setColor(color);
}
void UIScaleButton::setImageColor(const engine::Color& color) {
    if (btnImage) btnImage->setColor(color);
}
namespace {
engine::Color toWidgetColor(const ::Color& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
}  // namespace

void UIScaleButton::setStringColor(const ::Color& color) { setStringColor(toWidgetColor(color)); }
void UIScaleButton::setImageColor(const ::Color& color) { setImageColor(toWidgetColor(color)); }

void UIScaleButton::setImage(engine::SpritePtr sprite) {
    if (btnImage) btnImage->setSprite(std::move(sprite));
}

void UIScaleButton::OnPointerDown(engine::PointerEventData& event) {
    engine::Button::OnPointerDown(event);
    if (isDown) return;
    downTime = 0.0f;
    isDown = true;
    if (AudioManager* audio = AudioManager::InstanceOrNull()) audio->PlayClick();
    if (scaleable && interactable()) {
        engine::Transform& t = transform();
        if (baseScale == engine::Vec3{0.0f, 0.0f, 0.0f}) baseScale = t.localScale;
        t.localScale = {baseScale.x * 1.1f, baseScale.y * 1.1f, baseScale.z * 1.1f};
    }
}

void UIScaleButton::OnPointerUp(engine::PointerEventData& event) {
    if (!isDown) return;
    isDown = false;
    isLongClick = false;
    downTime = 0.0f;
    engine::Button::OnPointerUp(event);
    if (scaleable && interactable()) transform().localScale = baseScale;
    onRelease.invoke();
}

void UIScaleButton::Update() {
    engine::Button::Update();
    if (!isDown) return;
    downTime += static_cast<float>(engine().time().deltaTime);
    if (isLongClick) {
        if (downTime > durationTime) {
            onPressed.invoke();
            downTime = 0.0f;
        }
    } else if (downTime > durationStartTime) {
        isLongClick = true;  // the first repeat follows on the next frame
    }
}
