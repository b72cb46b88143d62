/*
 * Binds text names to the core classes, so that data which holds only a string can lead to a C++
 * type. Components go to the engine's registry, while the one view goes to UIManager's own, which
 * is separate.
 */
#include "core/CoreComponents.h"

#include "core/AudioManager.h"
#include "core/ChangeSceneAnim.h"
#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "core/LoggerHelper.h"
#include "core/MonoObjectProperty.h"
#include "core/NoticeManager.h"
#include "core/ObjectPoolManager.h"
#include "core/UIBaseView.h"
#include "core/UIDrag.h"
#include "core/UIManager.h"
#include "core/UINoticeView.h"
#include "core/UIScaleButton.h"
#include "platform/engine/ComponentRegistry.h"

void registerCoreComponents() {
    using engine::ComponentRegistry;
    // The string, not the class, is the lookup key: if a class is renamed, its string has to stay
    // as the templates and scenes spell it.
    ComponentRegistry::add<GameLaunch>("GameLaunch");
    ComponentRegistry::add<GameManager>("GameManager");
    ComponentRegistry::add<UIManager>("UIManager");
    ComponentRegistry::add<NoticeManager>("NoticeManager");
    ComponentRegistry::add<ObjectPoolManager>("ObjectPoolManager");
    ComponentRegistry::add<AudioManager>("AudioManager");
    ComponentRegistry::add<LoggerHelper>("LoggerHelper");
    ComponentRegistry::add<MonoObjectProperty>("MonoObjectProperty");
    ComponentRegistry::add<UIScaleButton>("UIScaleButton");
    ComponentRegistry::add<UIPanel>("UIPanel");
    ComponentRegistry::add<UIDrag>("UIDrag");
    ComponentRegistry::add<ChangeSceneAnim>("ChangeSceneAnim");
    UIManager::registerView<UINoticeView>("UINoticeView");
}
