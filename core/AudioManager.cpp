/*
 * Plays the click from a source on its own object and mutes or restores the music by volume alone,
 * so the music source is never stopped here.
 */
#include "core/AudioManager.h"

#include "core/GameLaunch.h"
#include "platform/engine/Resources.h"

void AudioManager::Init() {
    engine::Debug::Log("AudioManager init");
    engine::AudioSource* source = getComponent<engine::AudioSource>();
    if (!source) source = gameObject().addComponent<engine::AudioSource>();
    source->setClip(engine::Resources::loadAudioClip("Audio/click"));
    source->setLoop(false);
    source->setVolume(0.3f);
    audioSource = source;
    GameLaunch* launch = GameLaunch::InstanceOrNull();
    if (!launch) launch = engine().findObjectOfType<GameLaunch>();
    if (launch) bgmAudioSource = launch->getComponent<engine::AudioSource>();
    // A source found at zero volume leaves the default of 1.0 in place; otherwise OpenBGM would
    // restore silence.
    if (bgmAudioSource && bgmAudioSource->volume() > 0.0f) bgmVolume_ = bgmAudioSource->volume();
}

void AudioManager::PlayClick() {
    if (audioSource) audioSource->play();
}

void AudioManager::CloseBGM() {
    if (bgmAudioSource) bgmAudioSource->setVolume(0.0f);
}

void AudioManager::OpenBGM() {
    if (bgmAudioSource) bgmAudioSource->setVolume(bgmVolume_);
}
