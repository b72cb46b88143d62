/*
 * Runs the curtain as a state machine on frame time. startAnim brings the object to the origin and
 * enters state 2, Update slides the halves until anim_interval has passed, state 3 holds them for
 * end_interval, and hideAnim parks the object at hidePos. endAnim skips straight to the hold.
 * Awake has to run before Start, which uses the hidePos set there.
 */
#include "core/ChangeSceneAnim.h"

void ChangeSceneAnim::readFields(engine::FieldReader& r) {
    r.read("top", topPath_);
    r.read("bottom", bottomPath_);
    r.read("topStart", topStart);
    r.read("topEnd", topEnd);
    r.read("bottomStart", bottomStart);
    r.read("bottomEnd", bottomEnd);
    r.read("anim_interval", anim_interval);
    r.read("end_interval", end_interval);
    r.read("topSpeed", topSpeed);
    r.read("bottomSpeed", bottomSpeed);
}

void ChangeSceneAnim::Awake() {
    hidePos = {5627.0f, 0.0f, 0.0f};
    state = 1;
    if (!topPath_.empty()) top = gameObject().find(topPath_);
    if (!bottomPath_.empty()) bottom = gameObject().find(bottomPath_);
}

void ChangeSceneAnim::Start() { place(hidePos.x, hidePos.y); }

void ChangeSceneAnim::place(float x, float y) {
    engine::Transform& t = transform();
    t.localPosition = {x, y, 0.0f};
    if (t.isRect) t.anchoredPosition = {x, y, 0.0f};
}

void ChangeSceneAnim::setY(const engine::Handle<engine::GameObject>& half, float y) {
    // A half whose path was empty in the template stays null, and the curtain runs without it.
    if (!half) return;
    engine::Transform& t = half->transform();
    t.localPosition = {0.0f, y, 0.0f};
    if (t.isRect) t.anchoredPosition = {0.0f, y, 0.0f};
}

void ChangeSceneAnim::startAnim(int type) {
    place(0.0f, 0.0f);
    animTimer = 0.0f;
    setY(top, topStart);
    setY(bottom, bottomStart);
    state = 2;
    animType = type;
}

void ChangeSceneAnim::endAnim() {
    endTimer = 0.0f;
    state = 3;
}

void ChangeSceneAnim::hideAnim() {
    animTimer = 0.0f;
    endTimer = 0.0f;
    state = 1;
    place(hidePos.x, hidePos.y);
    setY(top, topStart);
    setY(bottom, bottomStart);
}

void ChangeSceneAnim::Update() {
    const float delta = static_cast<float>(engine().time().deltaTime);
    if (state == 2) {
        animTimer += delta;
        // The frame that reaches anim_interval still moves the halves below; the hold starts
        // counting on the next frame.
        if (animTimer >= anim_interval) {
            endTimer = 0.0f;
            state = 3;
        }
        // Speeds are units per second: 800 over 0.5 seconds moves a half about 400 units.
        if (top) setY(top, top->transform().localPosition.y - topSpeed * delta);
        if (bottom) setY(bottom, bottom->transform().localPosition.y + bottomSpeed * delta);
    } else if (state == 3) {
        endTimer += delta;
        if (endTimer >= end_interval) hideAnim();
    }
}
