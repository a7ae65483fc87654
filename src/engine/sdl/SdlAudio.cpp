/*
 * Plays PCM clips through SDL_mixer and keeps time for each playback on the given clock. A clip's
 * samples are converted once, when it is made; a voice then wraps a pointer into them in a chunk
 * and puts it on a mixer channel. The mixer reuses finished channels, so channelOwners records who
 * last got each one, and a voice acts on a channel only while that table names it. Update has to
 * run regularly: a loop begun part-way falls silent after its first pass until Update restarts it,
 * and NextDeadline says when that is expected.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"

using namespace core;

namespace engine::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;
constexpr int kInitialChannels = 16;

// Interleaved float samples -> the device's rate, format and channel count.
std::vector<std::uint8_t> ConvertForDevice(const PcmBuffer& pcm, Uint16 format, int channels, int rate)
{
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(pcm.channels), pcm.sampleRate, format,
                                                 static_cast<Uint8>(channels), rate);
    if (stream == nullptr) {
        Log::Error("[SdlAudio] CreateClip : cannot convert samples: {0}", SDL_GetError());
        return {};
    }
    SDL_AudioStreamPut(stream, pcm.samples.data(), static_cast<int>(pcm.samples.size() * sizeof(float)));
    // The resampler holds back its last samples until flushed; without this the size read below
    // would miss the clip's tail.
    SDL_AudioStreamFlush(stream);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    // A failed read returns -1, which becomes an empty buffer here instead of a huge size.
    out.resize(static_cast<std::size_t>(std::max(got, 0)));
    SDL_FreeAudioStream(stream);
    return out;
}

int MixerVolume(float volume)
{
    // With MIX_MAX_VOLUME at 128, 0.5 gives 64 and 1.5 gives 128. The clamp also keeps negatives
    // out, since Mix_Volume takes those as a query and changes nothing.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

}  // namespace

// One playback on one mixer channel. SDL_mixer loops whole chunks only, so a loop that
// starts part-way plays the rest of the clip once and SdlAudio::Update then loops the whole.
class SdlVoice final : public AudioVoice {
public:
    explicit SdlVoice(SdlAudio& audio) : audio(audio) {}
    ~SdlVoice() override
    {
        // Halt goes first: it stops the channel only while channelOwners still names this voice,
        // and Forget clears that entry.
        Halt();
        audio.Forget(this);
    }
    SdlVoice(const SdlVoice&) = delete;
    SdlVoice& operator=(const SdlVoice&) = delete;

    void Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume, double startSeconds) override;
    void Stop() override
    {
        // The chunk points into the clip's samples, so it has to go before the clip is let go.
        Halt();
        clip.reset();
        timing = false;
    }
    void SetVolume(float value) override
    {
        // Kept even when no channel is held, because Start applies it again when Update begins the
        // whole loop.
        volume = value;
        if (audio.Owns(this, channel))
            Mix_Volume(channel, MixerVolume(volume));
    }
    bool IsPlaying() const override;

    void Update(double now);
    std::optional<double> Deadline() const;

private:
    bool Start(double fromSeconds, int loops);
    void Halt();
    Mix_Chunk* ChunkFrom(double seconds) const;

    SdlAudio& audio;
    std::shared_ptr<const SdlClip> clip;
    bool looping = false;
    float volume = 1.0F;
    bool wholeLoopPending = false;
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
    // When this pass began on the clock, and from where in the clip.
    double startedAt = 0.0;
    double startedFrom = 0.0;
    bool timing = false;
};

void SdlVoice::Play(std::shared_ptr<const AudioClip> newClip, bool loop, float newVolume, double startSeconds)
{
    // The old sound ends whatever comes next, so playing a null, empty or foreign clip amounts to
    // a Stop.
    Stop();
    auto sdlClip = std::dynamic_pointer_cast<const SdlClip>(newClip);
    if (newClip != nullptr && sdlClip == nullptr) {
        Log::Error("[SdlAudio] Play : the clip \"{0}\" was not made by this backend", newClip->Name());
        return;
    }
    if (sdlClip == nullptr || sdlClip->seconds <= 0.0)
        return;
    clip = std::move(sdlClip);
    looping = loop;
    volume = newVolume;
    startedAt = audio.Now();
    // A start beyond the end is pulled back to the end; without a device a one-shot then counts as
    // finished at once.
    startedFrom = std::clamp(startSeconds, 0.0, clip->seconds);
    timing = true;
    if (!audio.HasDevice())
        return;
    // A 10 s clip looped from 4 s first plays its last 6 s with loop count 0, and Update then
    // starts it from 0 with -1 (endless). A loop from 0 gets -1 straight away.
    wholeLoopPending = looping && startedFrom > 0.0;
    if (!Start(startedFrom, looping && !wholeLoopPending ? -1 : 0))
        wholeLoopPending = false;
}

bool SdlVoice::IsPlaying() const
{
    if (!timing || clip == nullptr)
        return false;
    if (audio.HasDevice()) {
        // The pending flag covers the gap between the end of the first pass and the next Update,
        // so a loop is not mistaken for a finished sound.
        return wholeLoopPending || (audio.Owns(this, channel) && Mix_Playing(channel) != 0);
    }
    // A 10 s clip started from 4 s at clock time 100 ends at 106.
    return looping || audio.Now() < startedAt + (clip->seconds - startedFrom);
}

void SdlVoice::Update(double now)
{
    if (!wholeLoopPending)
        return;
    // The mixer, not the clock, decides when the pass is over. A channel now owned by another
    // voice also means it has ended.
    if (audio.Owns(this, channel) && Mix_Playing(channel) != 0)
        return;
    // Clears the pending flag, so the restart happens once, and frees the first chunk before Start
    // overwrites the pointer.
    Halt();
    startedAt = now;
    startedFrom = 0.0;
    Start(0.0, -1);
}

std::optional<double> SdlVoice::Deadline() const
{
    if (!wholeLoopPending || clip == nullptr)
        return std::nullopt;
    return startedAt + (clip->seconds - startedFrom);
}

// Expects a halted voice, as it overwrites chunk and channel. On failure it leaves neither behind.
bool SdlVoice::Start(double fromSeconds, int loops)
{
    chunk = ChunkFrom(fromSeconds);
    if (chunk == nullptr)
        return false;
    channel = audio.PlayOnFreeChannel(chunk, loops);
    if (channel < 0) {
        Halt();
        return false;
    }
    audio.Claim(this, channel);
    // A mixer channel keeps the volume of its previous sound, so it is set on each start.
    Mix_Volume(channel, MixerVolume(volume));
    return true;
}

void SdlVoice::Halt()
{
    wholeLoopPending = false;
    audio.Release(this, channel);
    channel = -1;
    if (chunk != nullptr) {
        Mix_FreeChunk(chunk);  // frees the chunk header only; the samples are the clip's
        chunk = nullptr;
    }
}

Mix_Chunk* SdlVoice::ChunkFrom(double seconds) const
{
    // A clip made without a device has 0 bytes per frame; 1 keeps the division defined.
    const std::size_t frameBytes = std::max<std::size_t>(clip->bytesPerFrame, 1);
    const std::size_t frames = clip->deviceSamples.size() / frameBytes;
    // Cutting at a whole frame keeps left and right in place: 0.5 s at 44100 Hz with 4-byte frames
    // is frame 22050, byte 88200.
    const auto first = std::min(static_cast<std::size_t>(seconds * clip->deviceRate), frames);
    const std::size_t offset = first * frameBytes;
    const std::size_t length = clip->deviceSamples.size() - offset;
    if (length == 0)
        return nullptr;
    // The chunk points into the clip's samples; the mixer only reads them, and `clip`
    // keeps them alive as long as the chunk exists.
    auto* data = const_cast<std::uint8_t*>(clip->deviceSamples.data() + offset);
    return Mix_QuickLoad_RAW(data, static_cast<Uint32>(length));
}

SdlAudio::SdlAudio(bool openDevice, const Clock& clock) : clock(clock)
{
    if (!openDevice)
        return;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        Log::Warning("[SdlAudio] No audio device ({0}); sounds are timed but silent", Mix_GetError());
        return;
    }
    int channels = 0;
    // The device may run with other settings than those asked for; clips are converted to what it
    // reports here.
    Mix_QuerySpec(&deviceRate, &deviceFormat, &channels);
    deviceChannels = channels;
    deviceOpen = true;
    channelOwners.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), nullptr);
}

SdlAudio::~SdlAudio()
{
    if (!voices.empty()) {
        Log::Error("[SdlAudio] {0} voices outlive the audio device", voices.size());
    }
    if (deviceOpen) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
}

std::shared_ptr<AudioClip> SdlAudio::MakeClip(const PcmBuffer& pcm, std::string name)
{
    auto clip = std::make_shared<SdlClip>();
    clip->name = std::move(name);
    if (pcm.sampleRate <= 0 || pcm.channels < 1 || pcm.channels > 2 || pcm.samples.empty()) {
        if (!pcm.samples.empty()) {
            Log::Error(
                "[SdlAudio] CreateClip : \"{0}\" has {1} channels at {2} Hz; "
                "1 or 2 channels at a positive rate are needed",
                clip->name, pcm.channels, pcm.sampleRate);
        }
        // A rejected buffer still yields a clip, with length 0, which Play ignores.
        return clip;
    }
    clip->seconds = pcm.LengthSeconds();
    if (deviceOpen) {
        clip->deviceSamples = ConvertForDevice(pcm, deviceFormat, deviceChannels, deviceRate);
        clip->bytesPerFrame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(deviceFormat) / 8 * deviceChannels);
        clip->deviceRate = deviceRate;
    }
    return clip;
}

std::unique_ptr<AudioVoice> SdlAudio::MakeVoice()
{
    auto voice = std::make_unique<SdlVoice>(*this);
    voices.push_back(voice.get());
    return voice;
}

void SdlAudio::Forget(SdlVoice* voice)
{
    std::erase(voices, voice);
    // Owns compares addresses alone, so no entry may go on naming a destroyed voice.
    for (auto& owner : channelOwners) {
        if (owner == voice)
            owner = nullptr;
    }
}

void SdlAudio::Update()
{
    const double now = Now();
    // A voice's Update never creates or destroys voices.
    for (SdlVoice* voice : voices) voice->Update(now);
}

std::optional<double> SdlAudio::NextDeadline() const
{
    std::optional<double> earliest;
    for (const SdlVoice* voice : voices) {
        const std::optional<double> deadline = voice->Deadline();
        if (deadline && (!earliest || *deadline < *earliest))
            earliest = deadline;
    }
    return earliest;
}

int SdlAudio::PlayOnFreeChannel(Mix_Chunk* chunk, int loops)
{
    // Channel -1 asks for any free one. When that fails the pool doubles, say from 16 to 32, and
    // old entries keep their indices.
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {
        const int count = Mix_AllocateChannels(static_cast<int>(channelOwners.size()) * 2);
        channelOwners.resize(static_cast<std::size_t>(count), nullptr);
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    if (channel < 0)
        Log::Warning("[SdlAudio] Play : no mixer channel: {0}", Mix_GetError());
    return channel;
}

void SdlAudio::Claim(SdlVoice* voice, int channel)
{
    channelOwners[static_cast<std::size_t>(channel)] = voice;
}

bool SdlAudio::Owns(const SdlVoice* voice, int channel) const
{
    return channel >= 0 && static_cast<std::size_t>(channel) < channelOwners.size() &&
           channelOwners[static_cast<std::size_t>(channel)] == voice;
}

void SdlAudio::Release(const SdlVoice* voice, int channel)
{
    // If this voice's sound ended and the channel went to another voice, halting it would cut off
    // that voice's sound.
    if (!Owns(voice, channel))
        return;
    Mix_HaltChannel(channel);
    channelOwners[static_cast<std::size_t>(channel)] = nullptr;
}

}  // namespace engine::sdl
