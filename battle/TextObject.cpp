/*
 * Shows short-lived numbers and words from one pooled template. Creation runs through
 * FloatingText::initGameObject, which fetches and resets the object and then calls the subclass's
 * OnCreateComplete to choose size, colour and text through show(). Monster damage waits for its
 * start time before doing this, while the hero's texts do it in their constructors and then rise.
 * Reaching lifeTime sets isDead, and Clear returns the object to the pool.
 */
#include "battle/TextObject.h"

#include "battle/BattleModule.h"
#include "core/CommonUtil.h"
#include "core/ObjectPoolManager.h"
#include "platform/widgets/Color.h"

namespace {

constexpr float kRiseAboveHit = 50.0f;

}  // namespace

TextObject::TextObject() : id(BattleModule::Instance().generateElementId()) {}

FloatingText::FloatingText(engine::Transform* parentTransform, engine::Vec3 target, float life, float speed)
    : targetPos(target), lifeTime(life), moveSpeed(speed) {
    if (parentTransform) parent = &parentTransform->gameObject();
}

void FloatingText::initGameObject() {
    engine::GameObject* panel = parent.get();
    if (!panel) return;
    engine::GameObject* obj = ObjectPoolManager::Instance().getGameObject(prefabPath);
    if (!obj) return;
    gameObject = obj;
    transform = obj;
    obj->setParent(panel);
    engine::Transform& t = obj->transform();
    // Both anchors sit at the parent's lower left corner, so anchoredPosition counts from there.
    // Rotation and scale are reset because a recycled object can still carry those of its last
    // use.
    t.anchorMin = {0.0f, 0.0f};
    t.anchorMax = {0.0f, 0.0f};
    t.anchoredPosition = {};
    t.localRotation = 0.0f;
    t.localScale = {1.0f, 1.0f, 1.0f};
    OnCreateComplete();
}

void FloatingText::show(int fontSize, const char* colour, const std::string& text) {
    engine::GameObject* obj = gameObject.get();
    if (!obj) return;
    obj->transform().anchoredPosition = {bornPos.x, bornPos.y, 0.0f};
    uiText = obj->getComponent<engine::Text>();
    if (engine::Text* t = uiText.get()) {
        t->setFontSize(fontSize);
        // A colour string that cannot be parsed shows as white.
        t->setColor(engine::parseHtmlColor(colour).value_or(engine::Color::white()));
        t->setText(text);
    }
}

void FloatingText::Clear() {
    if (engine::GameObject* obj = gameObject.get()) ObjectPoolManager::Instance().recycleGameObject(prefabPath, obj);
    gameObject.reset();
    transform.reset();
    uiText.reset();
}

DamageTextObject::DamageTextObject(engine::Transform* parentTransform, engine::Vec3 target, const BigInteger& value,
                                   bool critical)
    : FloatingText(parentTransform, target, 0.4f, 250.0f), damage(value), isCritical(critical) {
    bornPos = {target.x, target.y, 0.0f};
    const int n = CommonUtil::Random(5, 25);
    // The draw moves the start and the end together: n = 10 shows the text from 0.10 s to 0.50 s,
    // n = 20 from 0.20 s to 0.60 s. Texts of hits landing together thus appear apart, each for
    // about 0.4 s.
    startTime = static_cast<float>(n) / 100.0f;
    lifeTime = static_cast<float>(n) / 100.0f + 0.4f;
    isInit = true;
}

void DamageTextObject::onUpdate(float delta) {
    if (!isInit) return;
    deadTimer += delta;
    if (deadTimer >= lifeTime) onDeath();
    // startFlag lets the object be fetched once; without it each later update would take another
    // from the pool.
    if (!startFlag && deadTimer >= startTime) {
        startFlag = true;
        initGameObject();
    }
}

void DamageTextObject::OnCreateComplete() {
    if (isCritical)
        show(60, "#D7FF00", CommonUtil::FormatNumber(damage));
    else
        show(39, "#FFFFFF", CommonUtil::FormatNumber(damage));
}

RisingText::RisingText(engine::Transform* parentTransform, engine::Vec3 target)
    : FloatingText(parentTransform, target, 0.3f, 550.0f) {
    bornPos = {target.x, target.y + kRiseAboveHit, 0.0f};
}

void RisingText::onUpdate(float delta) {
    if (!isInit) return;
    deadTimer += delta;
    if (deadTimer >= lifeTime) onDeath();
    // At 550 units a second the text climbs about 165 units in its 0.3 s.
    if (engine::GameObject* obj = gameObject.get()) obj->transform().anchoredPosition.y += moveSpeed * delta;
}

PlayerDamageTextObject::PlayerDamageTextObject(engine::Transform* parentTransform, engine::Vec3 target,
                                               const BigInteger& value, bool critical)
    : RisingText(parentTransform, target), damage(value), isCritical(critical) {
    // Called here and not in the RisingText constructor, where the virtual OnCreateComplete would
    // not yet reach this class and damage would not yet be set.
    initGameObject();
}

void PlayerDamageTextObject::OnCreateComplete() {
    if (isCritical)
        show(50, "#FFB300", CommonUtil::FormatNumber(damage));
    else
        show(39, "#FFF17A", CommonUtil::FormatNumber(damage));
    isInit = true;
}

PlayerTextObject::PlayerTextObject(engine::Transform* parentTransform, engine::Vec3 target, std::string text)
    : RisingText(parentTransform, target), showText(std::move(text)) {
    initGameObject();
}

void PlayerTextObject::OnCreateComplete() {
    show(39, "#E1FF00", showText);
    isInit = true;
}
