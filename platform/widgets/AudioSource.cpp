/*
 * Keeps the play state of one clip and passes plays, stops and volume changes on to a single back
 * end shared by all sources, when one is set. play() raises the flag and notes the frame; stop(),
 * which OnDisable also calls, clears it.
 */
#include "platform/widgets/AudioSource.h"

#include "platform/engine/Engine.h"
#include "platform/widgets/Image.h"

namespace engine {

namespace {
AudioBackend* gBackend = nullptr;
}

AudioSource::~AudioSource() {
    if (playing_ && gBackend) gBackend->stop(*this);
}

void AudioSource::setBackend(AudioBackend* backend) {
    gBackend = backend;
}

AudioBackend* AudioSource::backend() {
    return gBackend;
}

void AudioSource::setVolume(float v) {
    volume_ = clamp01(v);
    if (gBackend) gBackend->volumeChanged(*this);
}

void AudioSource::setMute(bool on) {
    mute_ = on;
    if (gBackend) gBackend->volumeChanged(*this);
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    playing_ = true;
    playFrame_ = engine().time().frameCount;
    ++playCount_;
    if (gBackend) gBackend->play(*this);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    if (gBackend) gBackend->stop(*this);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    // The flag can outlast the sound, since with a back end set Update never clears it; the back
    // end has the last word.
    if (gBackend) return gBackend->isPlaying(*this);
    return true;
}

void AudioSource::Awake() {
    if (playOnAwake_) play();
}

// A one-shot started in frame 10 still counts as playing throughout frame 10 and ends in the
// Update of frame 11.
void AudioSource::Update() {
    // Headless: a one-shot clip has played by the frame after it started.
    if (playing_ && !loop_ && !gBackend && engine().time().frameCount > playFrame_) playing_ = false;
}

void AudioSource::OnDisable() {
    stop();
}

void AudioSource::readFields(FieldReader& r) {
    std::string path;
    if (r.read("clip", path) && !path.empty()) {
        clip_ = Resources::loadAudioClip(path);
        if (!clip_) r.fail("clip", "is not a usable resource path");
    }
    // Seeded with the current volume, which stays when the field is absent.
    float v = volume_;
    if (r.read("volume", v)) volume_ = clamp01(v);
    r.read("loop", loop_);
    r.read("mute", mute_);
    r.read("playOnAwake", playOnAwake_);
}

}  // namespace engine
