#pragma once
// What the window tests stand on: the real tables and templates with every widget, core, battle and
// window component registered, and the persistent window root with its seven layers over the whole
// canvas, as the boot scene makes it.

#include <filesystem>
#include <string>

#include "battle/BattleComponents.h"
#include "core/CoreComponents.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/Recorders.h"
#include "windows/WindowViews.h"

namespace windowtest {

// The window rows a test adds to uiRows, else those of the real table; item and level names stay empty.
class TableWindows : public RecordingServices {
public:
    const UIConfig* uiConfig(const std::string& name) override {
        if (const UIConfig* own = RecordingServices::uiConfig(name)) return own;
        return MasterManager::Instance().GetUIConfig(name);
    }
};

// The tables load once per process; the registrations are harmless to repeat.
inline void loadGame() {
    static bool loaded = false;
    engine::Resources::setRoot(std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources");
    if (!loaded) {
        MasterManager::Instance().Init();
        loaded = true;
    }
    platform::setLogToStderr(false);
    engine::registerWidgets();
    registerCoreComponents();
    registerBattleComponents();
    registerWindowViews();
}

// "UIRoot" and its layers, then the window manager on them.
inline engine::GameObject* createWindowRoot(engine::Engine& eng) {
    auto stretched = [](engine::GameObject* o) {
        o->transform().isRect = true;
        o->transform().stretch();
        return o;
    };
    engine::GameObject* root = stretched(eng.createObject("UIRoot", nullptr, true));
    for (std::string_view layer : engine::kUILayerNames) stretched(eng.createObject(std::string(layer), root, true));
    UIManager::Instance().Startup();
    return root;
}

}  // namespace windowtest
