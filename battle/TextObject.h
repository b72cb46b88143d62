#pragma once
// Floating combat texts: the damage a monster takes (after a short random delay, still), the damage the
// hero takes and the hero's dodge (at once, rising). They live under the lobby's damage panel at the
// screen point of the hit and share one pooled template.

#include <cstdint>
#include <string>

#include "platform/bigint/BigInteger.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Text.h"

inline constexpr const char* kTextTemplate = "Prefabs/Game/TextMO";

class TextObject {
public:
    TextObject();
    virtual ~TextObject() = default;
    TextObject(const TextObject&) = delete;
    TextObject& operator=(const TextObject&) = delete;

    int64_t id = 0;
    bool isDead = false;

    virtual void Clear() {}
    virtual void onDeath() { isDead = true; }
    virtual void onUpdate(float) {}
};

// The fields and pooled object shared by the three kinds.
class FloatingText : public TextObject {
public:
    engine::Handle<engine::GameObject> gameObject;
    engine::Handle<engine::GameObject> transform;  // its rect transform (the same object)
    bool isInit = false;
    engine::Handle<engine::GameObject> parent;
    engine::Vec3 targetPos;
    engine::Vec3 bornPos;
    std::string prefabPath = kTextTemplate;
    float lifeTime = 0;
    float moveSpeed = 0;
    float deadTimer = 0;
    engine::Handle<engine::Text> uiText;

    void Clear() override;

protected:
    FloatingText(engine::Transform* parent, engine::Vec3 targetPos, float lifeTime, float moveSpeed);
    void initGameObject();
    virtual void OnCreateComplete() = 0;
    // Font size, colour and text of the shown object.
    void show(int fontSize, const char* colour, const std::string& text);
};

class DamageTextObject : public FloatingText {
public:
    BigInteger damage;
    bool isCritical = false;
    float startTime = 0.05f;
    bool startFlag = false;

    DamageTextObject(engine::Transform* parent, engine::Vec3 targetPos, const BigInteger& damage, bool isCritical);
    void onUpdate(float delta) override;

protected:
    void OnCreateComplete() override;
};

// The hero's texts: shown at once 50 units above the hit, rising for 0.3 s.
class RisingText : public FloatingText {
public:
    void onUpdate(float delta) override;

protected:
    RisingText(engine::Transform* parent, engine::Vec3 targetPos);
};

class PlayerDamageTextObject : public RisingText {
public:
    BigInteger damage;
    bool isCritical = false;

    PlayerDamageTextObject(engine::Transform* parent, engine::Vec3 targetPos, const BigInteger& damage, bool isCritical);

protected:
    void OnCreateComplete() override;
};

class PlayerTextObject : public RisingText {
public:
    std::string showText;

    PlayerTextObject(engine::Transform* parent, engine::Vec3 targetPos, std::string showText);

protected:
    void OnCreateComplete() override;
};
