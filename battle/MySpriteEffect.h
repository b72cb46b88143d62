#pragma once
// Plays a sprite sequence on the sprite renderer of its object, on the engine's frame time: a main
// sequence (forward or backward, looping or not) and a death sequence, both at FPS frames a second.
//
// Template fields: "FPS", "SpriteFrames" and "DeathSpriteFrames" (lists of sprite paths), "Loop",
// "IsPlaying", "Foward".

#include <vector>

#include "core/ObjectPoolManager.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/ConfigurableComponent.h"
#include "platform/widgets/SpriteRenderer.h"

class MySpriteEffect : public engine::ConfigurableComponent, public PoolReusable {
public:
    engine::Handle<engine::SpriteRenderer> renderer;
    int mCurFrame = 0;
    float mDelta = 0;
    float FPS = 5;
    std::vector<engine::SpritePtr> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool Loop = false;
    std::vector<engine::SpritePtr> DeathSpriteFrames;
    bool IsDeathPlaying = false;
    int mDeathCurFrame = 0;
    float mDeathDelta = 0;

    void Init(bool isLoop) { Loop = isLoop; }
    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    int DeathFrameCount() const { return static_cast<int>(DeathSpriteFrames.size()); }
    void SetSprite(int idx);
    void SetDeathSprite(int idx);
    void Play();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();
    void Rewind();
    void PlayDeath();

    // One frame of the sequences, on `frameTime` seconds (the engine's frame time in Update).
    void step(float frameTime);

    void resetForReuse() override;

protected:
    void readFields(engine::FieldReader& r) override;
    void Awake() override;
    void Update() override;

private:
    struct Initial {
        float FPS = 5;
        bool IsPlaying = false;
        bool Foward = true;
        bool Loop = false;
    } initial_;
};
