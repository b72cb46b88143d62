#pragma once
// Reusable scene objects by template path, first in, first out. An object already waiting in a queue is
// not queued again, and objects destroyed while waiting (with their parent, say) are skipped, so no
// object is ever handed to two holders. Taking and giving back cost the same whatever the queue's size.
//
// An object handed out again looks as its template made it: placement, active children, sprites, tints,
// flips, texts and animators are put back, and components that keep state of their own reset it through
// PoolReusable, so nothing of its previous holder's use shows.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/MonoSingleton.h"

// A component with state of its own that a reused object must not carry over.
class PoolReusable {
public:
    virtual ~PoolReusable() = default;
    virtual void resetForReuse() = 0;
};

class ObjectPoolManager : public MonoSingleton<ObjectPoolManager> {
public:
    std::map<std::string, std::deque<engine::Handle<engine::GameObject>>> poolDict;

    ObjectPoolManager();
    ~ObjectPoolManager() override;

    void Init() override;
    // An active object made from the template; nullptr when the template does not exist.
    engine::GameObject* getGameObject(const std::string& path);
    void recycleGameObject(const std::string& path, engine::GameObject* obj);
    void InitPrefabByCount(const std::string& path, int count);

    struct Look;  // what an object of a template looked like when made

private:
    struct Entry {
        engine::Handle<engine::GameObject> object;
        bool waiting = false;
    };
    Entry& entryFor(engine::GameObject* obj);
    const Look* lookOf(const std::string& path);

    std::unordered_map<const engine::GameObject*, Entry> entries_;
    std::map<std::string, std::shared_ptr<const Look>, std::less<>> looks_;
};
