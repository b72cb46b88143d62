#pragma once
// Opens and closes windows by name from the rows of the window table, at most one per name.
//
// The rows belong to master data, reached through GameServices::uiConfig. Views are made by the `view` text
// of a row through the view registry; the window families register their view classes with registerView.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "core/UIBaseView.h"

class UIManager : public MonoSingleton<UIManager> {
public:
    using ViewFactory = std::function<std::unique_ptr<UIBaseView>()>;

    static void registerView(std::string view, ViewFactory factory);
    template <class T>
    static void registerView(std::string view) {
        registerView(std::move(view), [] { return std::unique_ptr<UIBaseView>(new T()); });
    }
    static bool hasView(std::string_view view);

    engine::Handle<engine::GameObject> uiRoot;
    engine::Handle<engine::GameObject> cameraGo;
    engine::Handle<engine::GameObject> eventSystem;
    engine::Transform* sceneLayer = nullptr;
    engine::Transform* backgroudLayer = nullptr;
    engine::Transform* normalLayer = nullptr;
    engine::Transform* battleLayer = nullptr;
    engine::Transform* infoLayer = nullptr;
    engine::Transform* tipLayer = nullptr;
    engine::Transform* topLayer = nullptr;
    std::map<std::string, engine::Handle<UIBaseView>> uiList;

    void Init() override;
    void OpenUI(const std::string& uiName);
    void CloseUI(const std::string& uiName);
    UIBaseView* getUIView(const std::string& uiName);
    engine::Transform* GetLayer(const std::string& layer);

private:
    engine::Handle<engine::GameObject> layers_[7];
};
