#include "core/UIUtil.h"

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "platform/widgets/Widgets.h"

engine::GameObject* UIUtil::FindObj(engine::Transform* trans, const std::string& path) {
    return trans ? trans->gameObject().find(path) : nullptr;
}
engine::Transform* UIUtil::FindTrans(engine::Transform* trans, const std::string& path) {
    engine::GameObject* obj = FindObj(trans, path);
    return obj ? &obj->transform() : nullptr;
}
engine::Transform* UIUtil::FindRectTrans(engine::Transform* trans, const std::string& path) {
    engine::Transform* t = FindTrans(trans, path);
    return t && t->isRect ? t : nullptr;
}
UIScaleButton* UIUtil::FindScaleButton(engine::Transform* t, const std::string& p) { return Find<UIScaleButton>(t, p); }
engine::Button* UIUtil::FindButton(engine::Transform* t, const std::string& p) { return Find<engine::Button>(t, p); }
engine::Text* UIUtil::FindText(engine::Transform* t, const std::string& p) { return Find<engine::Text>(t, p); }
engine::Image* UIUtil::FindImage(engine::Transform* t, const std::string& p) { return Find<engine::Image>(t, p); }
engine::InputField* UIUtil::FindInput(engine::Transform* t, const std::string& p) { return Find<engine::InputField>(t, p); }
engine::Slider* UIUtil::FindSlider(engine::Transform* t, const std::string& p) { return Find<engine::Slider>(t, p); }
engine::ScrollRect* UIUtil::FindScrollRect(engine::Transform* t, const std::string& p) {
    return Find<engine::ScrollRect>(t, p);
}
UIPanel* UIUtil::FindPanel(engine::Transform* t, const std::string& p) { return Find<UIPanel>(t, p); }
engine::SpritePtr UIUtil::LoadSprite(const std::string& path) { return engine::Resources::loadSprite(path); }
