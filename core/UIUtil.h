#pragma once
// Widget lookup by path below a window or cell ("" names the object itself), and sprite loading.
// Every finder gives nullptr when the child or the component is missing.

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

class UIScaleButton;
class UIPanel;
namespace engine {
class Button;
class Text;
class Image;
class InputField;
class Slider;
class ScrollRect;
}  // namespace engine

class UIUtil {
public:
    static UIScaleButton* FindScaleButton(engine::Transform* trans, const std::string& path);
    static engine::Button* FindButton(engine::Transform* trans, const std::string& path);
    static engine::Text* FindText(engine::Transform* trans, const std::string& path);
    static engine::Image* FindImage(engine::Transform* trans, const std::string& path);
    static engine::InputField* FindInput(engine::Transform* trans, const std::string& path);
    static engine::Slider* FindSlider(engine::Transform* trans, const std::string& path);
    static engine::ScrollRect* FindScrollRect(engine::Transform* trans, const std::string& path);
    static UIPanel* FindPanel(engine::Transform* trans, const std::string& path);
    static engine::GameObject* FindObj(engine::Transform* trans, const std::string& path);
    static engine::Transform* FindTrans(engine::Transform* trans, const std::string& path);
    // The transform when it is a rectangle transform, else nullptr.
    static engine::Transform* FindRectTrans(engine::Transform* trans, const std::string& path);
    static engine::SpritePtr LoadSprite(const std::string& path);

    template <class T>
    static T* Find(engine::Transform* trans, const std::string& path) {
        engine::GameObject* obj = FindObj(trans, path);
        return obj ? obj->getComponent<T>() : nullptr;
    }
};
