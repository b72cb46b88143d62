/*
 * Keeps a queue of inactive objects for each template path and restores the recorded look of each
 * one as it is taken. getGameObject drops dead handles from the front, builds more objects if none
 * are left, then applies the look and activates; recycleGameObject deactivates the object and
 * appends it. entries_ records whether an object is waiting and must change together with the
 * queues, while looks_ holds one snapshot per path, taken from a newly instantiated object.
 */
#include "core/ObjectPoolManager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/SpriteRenderer.h"
#include "platform/widgets/Text.h"

// A snapshot of an object and, through children, of the whole tree below it. An optional part is
// filled only when the object had that component, so applyTo leaves alone a component of those
// kinds that was added later.
struct ObjectPoolManager::Look {
    struct SpriteLook {
        engine::SpritePtr sprite;
        engine::Color color;
        bool flipX = false;
        bool flipY = false;
        int sortingOrder = 0;
        engine::Vec2 size;
    };
    struct ImageLook {
        engine::SpritePtr sprite;
        engine::Color color;
        float fillAmount = 1.0f;
    };
    struct TextLook {
        std::string text;
        engine::Color color;
        int fontSize = 0;
    };

    bool active = true;
    engine::Vec3 localPosition, localScale, anchoredPosition;
    float localRotation = 0.0f;
    engine::Vec2 anchorMin, anchorMax, pivot, sizeDelta;
    std::optional<SpriteLook> spriteLook;
    std::optional<ImageLook> imageLook;
    std::optional<TextLook> textLook;
    // A vector of the type still being defined is legal since C++17, as long as the type is
    // complete before the vector's members are used.
    std::vector<Look> children;

    static Look of(const engine::GameObject& o) {
        Look l;
        const engine::Transform& t = o.transform();
        l.active = o.activeSelf();
        l.localPosition = t.localPosition;
        l.localScale = t.localScale;
        l.localRotation = t.localRotation;
        l.anchoredPosition = t.anchoredPosition;
        l.anchorMin = t.anchorMin;
        l.anchorMax = t.anchorMax;
        l.pivot = t.pivot;
        l.sizeDelta = t.sizeDelta;
        if (const auto* sr = o.getComponent<engine::SpriteRenderer>())
            l.spriteLook = SpriteLook{sr->sprite(), sr->color(), sr->flipX(), sr->flipY(), sr->sortingOrder(), sr->worldSize()};
        if (const auto* image = o.getComponent<engine::Image>())
            l.imageLook = ImageLook{image->sprite(), image->color(), image->fillAmount()};
        if (const auto* text = o.getComponent<engine::Text>())
            l.textLook = TextLook{text->text(), text->color(), text->fontSize()};
        for (const engine::GameObject* c : o.children()) l.children.push_back(of(*c));
        return l;
    }

    // Children added after the template was made (by a holder) are left as they are.
    void applyTo(engine::GameObject& o, bool isRoot) const {
        engine::Transform& t = o.transform();
        // The root is deactivated before its snapshot is taken, so its recorded flag is false and
        // says nothing; getGameObject switches the root on itself. Children keep the flags the
        // template gave them.
        if (!isRoot) o.setActive(active);
        t.localPosition = localPosition;
        t.localScale = localScale;
        t.localRotation = localRotation;
        t.anchoredPosition = anchoredPosition;
        t.anchorMin = anchorMin;
        t.anchorMax = anchorMax;
        t.pivot = pivot;
        t.sizeDelta = sizeDelta;
        if (auto* sr = o.getComponent<engine::SpriteRenderer>(); sr && spriteLook) {
            sr->setSprite(spriteLook->sprite);
            sr->setColor(spriteLook->color);
            sr->setFlipX(spriteLook->flipX);
            sr->setFlipY(spriteLook->flipY);
            sr->setSortingOrder(spriteLook->sortingOrder);
            sr->setSize(spriteLook->size);
            sr->setPropertyBlock({});
        }
        if (auto* image = o.getComponent<engine::Image>(); image && imageLook) {
            image->setSprite(imageLook->sprite);
            image->setColor(imageLook->color);
            image->setFillAmount(imageLook->fillAmount);
        }
        if (auto* text = o.getComponent<engine::Text>(); text && textLook) {
            text->setText(textLook->text);
            text->setColor(textLook->color);
            text->setFontSize(textLook->fontSize);
        }
        for (engine::Animator* a : o.getComponents<engine::Animator>()) a->rebind();
        // The hook runs once this object's own values are back but before its children's, so what
        // it changes in a child's recorded values is overwritten below.
        for (const auto& c : o.components())
            if (auto* r = dynamic_cast<PoolReusable*>(c.get())) r->resetForReuse();
        // Children are paired by index. With three in the template and one appended by a holder, n
        // is 3 and the fourth is untouched; a child inserted in front would shift the pairs, so
        // holders must append.
        const std::size_t n = std::min(children.size(), o.childCount());
        for (std::size_t i = 0; i < n; ++i) children[i].applyTo(*o.child(i), false);
    }
};

ObjectPoolManager::ObjectPoolManager() = default;
ObjectPoolManager::~ObjectPoolManager() = default;

void ObjectPoolManager::Init() {
    engine::Debug::Log("ObjectPoolManager init");
    poolDict.clear();
    entries_.clear();
    looks_.clear();
}

// Finds or makes the record of obj. A new key has an empty handle, so it fails the same comparison
// as a stale one and starts as not waiting; a leftover waiting flag would make recycleGameObject
// refuse the new object.
ObjectPoolManager::Entry& ObjectPoolManager::entryFor(engine::GameObject* obj) {
    Entry& e = entries_[obj];
    // A freed object's address can come back for a new one: the handle tells them apart.
    if (e.object.get() != obj) e = Entry{engine::Handle<engine::GameObject>(obj), false};
    return e;
}

// Returns the snapshot for path, making it on first need. The pointer holds until Init clears
// looks_. A template that cannot be loaded gives nullptr and is not remembered, so the next call
// tries again.
const ObjectPoolManager::Look* ObjectPoolManager::lookOf(const std::string& path) {
    auto it = looks_.find(path);
    if (it != looks_.end()) return it->second.get();
    engine::TemplatePtr prefab = engine::Resources::loadTemplate(path);
    if (!prefab) return nullptr;
    // A fresh object shows what the template makes; it then waits in the queue like the others.
    engine::GameObject* fresh = engine().instantiate(*prefab);
    fresh->setActive(false);
    auto look = std::make_shared<const Look>(Look::of(*fresh));
    looks_.emplace(path, look);
    entryFor(fresh).waiting = true;
    poolDict[path].emplace_back(fresh);
    return look.get();
}

void ObjectPoolManager::InitPrefabByCount(const std::string& path, int count) {
    auto& queue = poolDict[path];
    engine::TemplatePtr prefab = engine::Resources::loadTemplate(path);
    if (!prefab) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* obj = engine().instantiate(*prefab);
        obj->setActive(false);
        // Recorded from the first object before a holder can change it; later refills find the
        // entry and skip this.
        if (!looks_.count(path)) looks_.emplace(path, std::make_shared<const Look>(Look::of(*obj)));
        entryFor(obj).waiting = true;
        queue.emplace_back(obj);
    }
}

engine::GameObject* ObjectPoolManager::getGameObject(const std::string& path) {
    auto& queue = poolDict[path];
    auto live = [](const engine::Handle<engine::GameObject>& h) { return h && !h->isPendingDestroy(); };
    while (!queue.empty() && !live(queue.front())) queue.pop_front();
    // The refill lands in the queue referenced above: std::map elements do not move when others
    // are inserted.
    if (queue.empty()) InitPrefabByCount(path, 10);
    if (queue.empty()) return nullptr;
    engine::GameObject* obj = queue.front().get();
    queue.pop_front();
    // Without this, the later return would look like a second one and the object would be lost to
    // the pool.
    entryFor(obj).waiting = false;
    // The look is applied while the object is still inactive, so it becomes active already
    // restored.
    if (const Look* look = lookOf(path)) look->applyTo(*obj, true);
    obj->setActive(true);
    return obj;
}

void ObjectPoolManager::recycleGameObject(const std::string& path, engine::GameObject* obj) {
    if (!obj || obj->isPendingDestroy()) return;
    obj->setActive(false);
    Entry& e = entryFor(obj);
    if (e.waiting) return;  // already waiting: a second return must not hand it out twice
    e.waiting = true;
    lookOf(path);  // an object made elsewhere (the hero, say) still comes back as its template made it
    poolDict[path].emplace_back(obj);
}
