/*
 * Advances two sprite sequences by accumulated frame time and puts the current frame on the
 * renderer. The play methods only set flags and frame numbers; step does the counting on each
 * update. The main sequence is tested first, so the death sequence runs only while IsPlaying is
 * off. The values read from the template are remembered, and resetForReuse brings them back for
 * the next user of a pooled object.
 */
#include "battle/MySpriteEffect.h"

#include "platform/engine/Engine.h"

namespace {

std::vector<engine::SpritePtr> readFrames(engine::FieldReader& r, std::string_view key) {
    std::vector<engine::SpritePtr> frames;
    const platform::JsonValue* list = r.take(key);
    // A missing key is allowed and gives an empty sequence, which step passes over.
    if (!list) return frames;
    if (!list->isArray()) r.fail(key, "must be a list of sprite paths");
    for (const platform::JsonValue& item : list->elements()) {
        if (!item.isString()) r.fail(key, "must be a list of sprite paths");
        engine::SpritePtr sprite = engine::Resources::loadSprite(item.asString());
        if (!sprite) r.fail(key, "holds a path that is not a usable resource path");
        frames.push_back(std::move(sprite));
    }
    return frames;
}

}  // namespace

void MySpriteEffect::readFields(engine::FieldReader& r) {
    r.read("FPS", FPS);
    // Written as a negation so that NaN is refused too; step divides by FPS.
    if (!(FPS > 0.0f)) r.fail("FPS", "must be above 0");
    SpriteFrames = readFrames(r, "SpriteFrames");
    DeathSpriteFrames = readFrames(r, "DeathSpriteFrames");
    r.read("Loop", Loop);
    r.read("IsPlaying", IsPlaying);
    r.read("Foward", Foward);
    // Taken after all reads, in the member order of Initial.
    initial_ = {FPS, IsPlaying, Foward, Loop};
}

void MySpriteEffect::Awake() { renderer = getComponent<engine::SpriteRenderer>(); }

void MySpriteEffect::SetSprite(int idx) {
    // An index out of range or a missing renderer leaves the picture as it is.
    if (engine::SpriteRenderer* r = renderer.get(); r && idx >= 0 && idx < FrameCount()) r->setSprite(SpriteFrames[idx]);
}

void MySpriteEffect::SetDeathSprite(int idx) {
    if (engine::SpriteRenderer* r = renderer.get(); r && idx >= 0 && idx < DeathFrameCount())
        r->setSprite(DeathSpriteFrames[idx]);
}

// The picture changes at the next step, while Rewind shows frame 0 at once.
void MySpriteEffect::Play() {
    IsDeathPlaying = false;
    IsPlaying = true;
    Foward = true;
    mCurFrame = 0;
}

// Starts from the current frame: from frame 3 the pictures are 3, 2, 1, 0.
void MySpriteEffect::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void MySpriteEffect::Stop() {
    mCurFrame = 0;
    SetSprite(0);
    IsPlaying = false;
}

void MySpriteEffect::Rewind() {
    mCurFrame = 0;
    SetSprite(0);
    Play();
}

void MySpriteEffect::PlayDeath() {
    // Must be off, or step would keep serving the main sequence.
    IsPlaying = false;
    IsDeathPlaying = true;
    mDeathCurFrame = 0;
}

void MySpriteEffect::Update() { step(static_cast<float>(engine().time().deltaTime)); }

void MySpriteEffect::step(float frameTime) {
    const float interval = 1.0f / FPS;
    if (IsPlaying && FrameCount() > 0) {
        mDelta += frameTime;
        if (mDelta > interval) {
            mCurFrame += Foward ? 1 : -1;
            // At most one frame passes per step and the surplus time is dropped. At 5 FPS the
            // interval is 0.2, so two steps of 0.15 advance one frame and lose 0.1.
            mDelta = 0;
        }
        if (mCurFrame >= FrameCount()) {
            if (!Loop) {
                // Returning before SetSprite leaves the last picture on screen. The frame number
                // stays past the end, so a bare Resume stops again at the next step.
                IsPlaying = false;
                return;
            }
            mCurFrame = 0;
        } else if (mCurFrame < 0) {
            if (!Loop) {
                IsPlaying = false;
                return;
            }
            // Running backward, a loop goes on from the last frame.
            mCurFrame = FrameCount() - 1;
        }
        SetSprite(mCurFrame);
    } else if (IsDeathPlaying && DeathFrameCount() > 0) {
        mDeathDelta += frameTime;
        if (mDeathDelta > interval) {
            mDeathCurFrame += 1;
            mDeathDelta = 0;
        }
        if (mDeathCurFrame < DeathFrameCount())
            SetDeathSprite(mDeathCurFrame);
        else
            IsPlaying = false;  // the death sequence rests on its last frame
    }
}

// Clears flags and counters but not the picture; the old sprite stays until something sets
// another.
void MySpriteEffect::resetForReuse() {
    FPS = initial_.FPS;
    IsPlaying = initial_.IsPlaying;
    Foward = initial_.Foward;
    Loop = initial_.Loop;
    IsDeathPlaying = false;
    mCurFrame = mDeathCurFrame = 0;
    mDelta = mDeathDelta = 0;
}
