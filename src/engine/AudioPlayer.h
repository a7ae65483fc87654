#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioVoice.h"
#include "engine/Component.h"

namespace engine {

// One playback of a clip (Unity's AudioSource as the game uses it): set clip, loop, volume
// and start position, then Play now or PlayDelayed by game seconds. IsPlaying is true from
// Play (also while a delay runs) until a one-shot clip ends or Stop. Destroying the
// component or its object stops the sound.
class AudioPlayer : public Component {
public:
    void SetClip(std::shared_ptr<const AudioClip> value) { clip = std::move(value); }
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void SetLoop(bool value) { loop = value; }
    bool Loop() const { return loop; }
    void SetVolume(float value);
    float Volume() const { return volume; }
    // Where Play starts in the clip, seconds.
    void SetTime(double seconds) { startSeconds = seconds; }

    void Play();
    void PlayDelayed(float delaySeconds);
    void Stop();
    bool IsPlaying() const;

protected:
    void Update(float deltaSeconds) override;
    void OnDestroy() override;

private:
    void StartVoice();

    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<AudioVoice> voice;
    bool loop = false;
    float volume = 1.0f;
    double startSeconds = 0.0;
    bool delayPending = false;
    float delayLeft = 0.0f;
};

}  // namespace engine
