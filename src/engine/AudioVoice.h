#pragma once

#include <memory>

#include "engine/AudioClip.h"

namespace engine {

// One playback channel on the audio device, made by Backend::CreateVoice for one
// AudioPlayer. Main thread only. Destroying a voice stops it.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    // Starts the clip from `startSeconds` (clamped to the clip) at `volume` 0..1; a
    // playing clip is replaced.
    virtual void Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume, double startSeconds) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    // Sounding now (false once a one-shot clip has ended). A device-less backend reports
    // the time the clip would take.
    virtual bool IsPlaying() const = 0;
};

}  // namespace engine
