#pragma once
// A two-part curtain: the halves close over anim_interval seconds, stay closed for end_interval, then
// the curtain hides off screen. Template fields: "top" and "bottom" (child paths), "topStart",
// "topEnd", "bottomStart", "bottomEnd", "anim_interval", "end_interval", "topSpeed", "bottomSpeed".

#include <string>

#include "core/UIBaseView.h"
#include "platform/widgets/ConfigurableComponent.h"

class ChangeSceneAnim : public engine::ConfigurableComponent {
public:
    engine::Handle<engine::GameObject> top;
    engine::Handle<engine::GameObject> bottom;
    float topStart = 0.0f, topEnd = 0.0f, bottomStart = 0.0f, bottomEnd = 0.0f;
    float anim_interval = 0.0f;
    float animTimer = 0.0f;
    engine::Vec3 hidePos{};
    engine::Handle<UIBaseView> mainView;
    float end_interval = 0.0f;
    float endTimer = 0.0f;
    int state = 1;  // 1 hidden, 2 closing, 3 closed
    float topSpeed = 0.0f, bottomSpeed = 0.0f;
    int animType = 0;

    void startAnim(int type);
    void endAnim();
    void hideAnim();
    void init(UIBaseView* view) { mainView = view; }

protected:
    void readFields(engine::FieldReader& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void place(float x, float y);
    static void setY(const engine::Handle<engine::GameObject>& half, float y);
    std::string topPath_, bottomPath_;
};
