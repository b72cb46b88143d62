#include "core/ObjectPoolManager.h"

#include <algorithm>

#include "platform/engine/Resources.h"

void ObjectPoolManager::Init() {
    engine::Debug::Log("ObjectPoolManager init");
    poolDict.clear();
}

void ObjectPoolManager::InitPrefabByCount(const std::string& path, int count) {
    auto& queue = poolDict[path];
    engine::TemplatePtr prefab = engine::Resources::loadTemplate(path);
    if (!prefab) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* obj = engine().instantiate(*prefab);
        obj->setActive(false);
        queue.emplace_back(obj);
    }
}

engine::GameObject* ObjectPoolManager::getGameObject(const std::string& path) {
    auto& queue = poolDict[path];
    auto live = [](const engine::Handle<engine::GameObject>& h) { return h && !h->isPendingDestroy(); };
    std::erase_if(queue, [&](const auto& h) { return !live(h); });
    if (queue.empty()) InitPrefabByCount(path, 10);
    if (queue.empty()) return nullptr;
    engine::GameObject* obj = queue.front().get();
    queue.pop_front();
    obj->setActive(true);
    return obj;
}

void ObjectPoolManager::recycleGameObject(const std::string& path, engine::GameObject* obj) {
    if (!obj || obj->isPendingDestroy()) return;
    obj->setActive(false);
    auto& queue = poolDict[path];
    for (const auto& h : queue)
        if (h.get() == obj) return;  // already waiting: a second return must not hand it out twice
    queue.emplace_back(obj);
}
