#pragma once
// Reusable scene objects by template path, first in, first out. An object already waiting in a queue is
// not queued again, and objects destroyed while waiting (with their parent, say) are skipped, so no
// object is ever handed to two holders.

#include <deque>
#include <map>
#include <string>

#include "core/MonoSingleton.h"

class ObjectPoolManager : public MonoSingleton<ObjectPoolManager> {
public:
    std::map<std::string, std::deque<engine::Handle<engine::GameObject>>> poolDict;

    void Init() override;
    // An active object made from the template; nullptr when the template does not exist.
    engine::GameObject* getGameObject(const std::string& path);
    void recycleGameObject(const std::string& path, engine::GameObject* obj);
    void InitPrefabByCount(const std::string& path, int count);
};
