#pragma once
// An audio source: clip, volume, loop and play state. Without a sound back end it only keeps the state:
// a clip played once counts as playing until the next frame, a looping one until stopped. A back end (the
// front end's mixer) hears every play, stop and volume change through AudioBackend.

#include "platform/engine/Resources.h"
#include "platform/widgets/ConfigurableComponent.h"

namespace engine {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(AudioSource& source) = 0;
    virtual void stop(AudioSource& source) = 0;
    virtual void volumeChanged(AudioSource& source) = 0;
    // Whether the source's sound is still audible.
    virtual bool isPlaying(const AudioSource& source) const = 0;
};

class AudioSource : public ConfigurableComponent {
public:
    ~AudioSource() override;

    // The back end of every source; nullptr (the default) keeps state only. Not owned.
    static void setBackend(AudioBackend* backend);
    static AudioBackend* backend();

    const AudioClipPtr& clip() const { return clip_; }
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    // 0..1, clamped; NaN counts as 0.
    float volume() const { return volume_; }
    void setVolume(float v);
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    bool mute() const { return mute_; }
    void setMute(bool on);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Starts the clip from its beginning (again, when it is playing). Nothing without a clip or when
    // the source is not active and enabled.
    void play();
    void stop();
    bool isPlaying() const;
    // Number of play() calls that started the clip (tests and the log).
    int playCount() const { return playCount_; }

protected:
    void readFields(FieldReader& r) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    long long playFrame_ = -1;
    int playCount_ = 0;
};

}  // namespace engine
