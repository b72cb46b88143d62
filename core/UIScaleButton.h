#pragma once
// The button of every window: grows by a tenth while pressed, plays the click sound on the press, and
// repeats onPressed every 0.2 s once held longer than 1 s. Template fields: those of "Button", and
// "scaleable".

#include <string>

#include "core/CommonUtil.h"
#include "platform/engine/Math.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

class UIScaleButton : public engine::Button {
public:
    engine::Handle<engine::Text> btnLabel;
    engine::Handle<engine::Image> btnImage;
    bool scaleable = true;
    engine::Vec3 baseScale{0.0f, 0.0f, 0.0f};
    engine::ClickEvent onPressed;
    engine::ClickEvent onRelease;
    float downTime = 0.0f;
    bool isDown = false;
    float durationTime = 0.2f;
    float durationStartTime = 1.0f;
    bool isLongClick = false;

    void setString(const std::string& name);
    void setStringColor(const engine::Color& color);
    void setImageColor(const engine::Color& color);
    // The same with the game's 8-bit colours (CommonUtil::GetColor).
    void setStringColor(const ::Color& color);
    void setImageColor(const ::Color& color);
    void setImage(engine::SpritePtr sprite);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

protected:
    void readFields(engine::FieldReader& r) override;
    void Awake() override;
    void Update() override;
};
