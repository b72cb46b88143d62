// The template loader: any text is refused with TemplateError, or makes objects that live through a frame
// (hooks, layout) and go again. Every widget and the game's own interface components can be named; the
// managers that boot the game are left out.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/ChangeSceneAnim.h"
#include "core/MonoObjectProperty.h"
#include "core/UIBaseView.h"
#include "core/UIDrag.h"
#include "core/UIScaleButton.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Widgets.h"

namespace {

engine::Engine* world = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::addLogListener([](const std::string&, const std::string&, engine::LogType) {});
    engine::registerWidgets();
    engine::ComponentRegistry::add<MonoObjectProperty>("MonoObjectProperty");
    engine::ComponentRegistry::add<UIScaleButton>("UIScaleButton");
    engine::ComponentRegistry::add<UIPanel>("UIPanel");
    engine::ComponentRegistry::add<UIDrag>("UIDrag");
    engine::ComponentRegistry::add<ChangeSceneAnim>("ChangeSceneAnim");
    world = new engine::Engine();  // lives as long as the fuzzer
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<const engine::Template> made;
    try {
        made = engine::Template::parse(text, "fuzz");
    } catch (const engine::TemplateError&) {
        return 0;
    }
    try {
        engine::GameObject* object = world->instantiate(*made);
        world->runFrame(1.0 / 60.0);
        world->destroy(object);
    } catch (const engine::TemplateError&) {
    }
    world->runFrame(1.0 / 60.0);
    return 0;
}
