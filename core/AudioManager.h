#pragma once
// The click sound on the manager's own object and the background music on GameLaunch's object.

#include "core/MonoSingleton.h"
#include "platform/widgets/AudioSource.h"

class AudioManager : public MonoSingleton<AudioManager> {
public:
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::AudioSource> bgmAudioSource;

    void Init() override;
    void PlayClick();
    void CloseBGM();
    void OpenBGM();

private:
    float bgmVolume_ = 1.0f;  // the scene's volume for the music, restored by OpenBGM
};
