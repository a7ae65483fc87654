#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioVoice.h"
#include "engine/Clock.h"
#include "engine/PcmBuffer.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlVoice;

// A clip converted once to the output device's rate, format and channels, so playing it
// is a pointer into these samples. Voices share it for as long as any plays it.
class SdlClip final : public AudioClip {
public:
    double LengthSeconds() const override { return seconds; }
    const std::string& Name() const override { return name; }

private:
    friend class SdlAudio;
    friend class SdlVoice;
    std::string name;
    std::vector<std::uint8_t> deviceSamples;
    std::size_t bytesPerFrame = 0;
    int deviceRate = 0;
    double seconds = 0.0;
};

// SDL2_mixer with one mixer channel per playing voice (more channels are made when all are
// busy). Without a device (headless, or it failed to open) voices still keep time on the
// clock, so "is it playing" answers as it would with sound and the game's clean-up of
// finished sounds runs the same way.
//
// Construct after SdlSession; every voice must be destroyed before this.
class SdlAudio {
public:
    SdlAudio(bool openDevice, const Clock& clock);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const { return deviceOpen; }

    std::shared_ptr<AudioClip> MakeClip(const PcmBuffer& pcm, std::string name);
    std::unique_ptr<AudioVoice> MakeVoice();

    // Continues loops that began part-way through their clip. Call once per frame.
    void Update();
    // Monotonic clock seconds when Update next has work, if any: the frame loop must not
    // sleep past it.
    std::optional<double> NextDeadline() const;

private:
    friend class SdlVoice;
    double Now() const { return clock.MonotonicSeconds(); }
    int PlayOnFreeChannel(Mix_Chunk* chunk, int loops);
    void Claim(SdlVoice* voice, int channel);
    bool Owns(const SdlVoice* voice, int channel) const;
    void Release(const SdlVoice* voice, int channel);
    void Forget(SdlVoice* voice);

    const Clock& clock;
    bool deviceOpen = false;
    int deviceRate = 44100;
    std::uint16_t deviceFormat = 0;
    int deviceChannels = 2;
    // The voice each mixer channel was last given to; non-owning.
    std::vector<SdlVoice*> channelOwners;
    // Every live voice; non-owning.
    std::vector<SdlVoice*> voices;
};

}  // namespace engine::sdl
