#include "core/UIManager.h"

#include "core/UIConfig.h"
#include "platform/engine/Template.h"

namespace {

const char* const kLayerNames[7] = {"SceneLayer", "BackgroudLayer", "NormalLayer", "BattleLayer",
                                    "InfoLayer",  "TipLayer",       "TopLayer"};

std::map<std::string, UIManager::ViewFactory, std::less<>>& viewRegistry() {
    static std::map<std::string, UIManager::ViewFactory, std::less<>> registry;
    return registry;
}

}  // namespace

UIManager::ConfigLookup& UIManager::configLookup() {
    static ConfigLookup lookup;
    return lookup;
}

void UIManager::registerView(std::string view, ViewFactory factory) { viewRegistry()[std::move(view)] = std::move(factory); }

bool UIManager::hasView(std::string_view view) { return viewRegistry().count(view) != 0; }

void UIManager::Init() {
    engine::Engine& eng = engine();
    uiRoot = eng.find("UIRoot");
    cameraGo = eng.find("UIRoot/UICamera");
    eventSystem = eng.find("EventSystem");
    if (uiRoot) uiRoot->dontDestroyOnLoad();
    else engine::Debug::LogError("UIManager: the scene has no UIRoot");
    if (eventSystem) eventSystem->dontDestroyOnLoad();
    engine::Transform** slots[7] = {&sceneLayer, &backgroudLayer, &normalLayer, &battleLayer,
                                    &infoLayer,  &tipLayer,       &topLayer};
    for (int i = 0; i < 7; ++i) {
        engine::GameObject* layer = uiRoot ? uiRoot->find(kLayerNames[i]) : nullptr;
        layers_[i] = layer;
        *slots[i] = layer ? &layer->transform() : nullptr;
    }
    uiList.clear();
}

engine::Transform* UIManager::GetLayer(const std::string& layer) {
    for (int i = 0; i < 7; ++i) {
        if (layer == kLayerNames[i]) return layers_[i] ? &layers_[i]->transform() : nullptr;
    }
    return nullptr;
}

void UIManager::OpenUI(const std::string& uiName) {
    if (auto it = uiList.find(uiName); it != uiList.end()) {
        if (it->second && !it->second->isPendingDestroy()) {
            engine::Debug::Log("already open ui " + uiName);
            return;
        }
        uiList.erase(it);  // destroyed behind the manager's back: open it anew
    }
    const UIConfig* row = configLookup() ? configLookup()(uiName) : nullptr;
    if (!row) {
        engine::Debug::Log("GetUIPrefabPath uiName nil " + uiName);
        return;
    }
    engine::Transform* layer = GetLayer(row->layer);
    if (!layer) {
        engine::Debug::Log("InnerOpenUI uiName layer is nil " + uiName + " layer:" + row->layer);
        return;
    }
    auto factory = viewRegistry().find(row->view);
    if (factory == viewRegistry().end()) {
        engine::Debug::LogError("OpenUI " + uiName + ": unknown view class " + row->view);
        return;
    }
    engine::GameObject* window = nullptr;
    try {
        window = engine().instantiate(row->prefab_path, &layer->gameObject());
    } catch (const engine::TemplateError& e) {
        engine::Debug::LogError("OpenUI " + uiName + ": bad template: " + e.what());
        return;
    }
    if (!window) {
        engine::Debug::LogError("OpenUI " + uiName + ": no template at " + row->prefab_path);
        return;
    }
    engine::Transform& t = window->transform();
    t.stretch();
    t.localScale = {1.0f, 1.0f, 0.0f};
    t.localPosition = {0.0f, 0.0f, 0.0f};
    UIBaseView* view = static_cast<UIBaseView*>(window->attach(factory->second()));
    view->onInit(row->name);
    uiList[uiName] = engine::Handle<UIBaseView>(view);
}

void UIManager::CloseUI(const std::string& uiName) {
    auto it = uiList.find(uiName);
    if (it == uiList.end()) {
        engine::Debug::Log("no  ui " + uiName);
        return;
    }
    engine::Handle<UIBaseView> view = it->second;
    uiList.erase(it);
    if (!view) return;
    view->onDestroy();
    engine().destroy(&view->gameObject());
}

UIBaseView* UIManager::getUIView(const std::string& uiName) {
    auto it = uiList.find(uiName);
    if (it == uiList.end()) return nullptr;
    UIBaseView* v = it->second.get();
    return v && !v->isPendingDestroy() ? v : nullptr;
}
