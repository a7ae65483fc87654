/*
 * Plays a clip through one backend voice, created on the first start that has a clip and a scene,
 * then reused. Play starts it at once, while PlayDelayed arms a countdown that Update runs down
 * before taking the same StartVoice path. Play and Stop both cancel a countdown.
 */
#include "engine/AudioPlayer.h"

#include "core/Log.h"
#include "engine/Backend.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

using namespace core;

namespace engine {

void AudioPlayer::SetVolume(float value)
{
    volume = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    if (voice) {
        voice->SetVolume(volume);
    }
}

void AudioPlayer::Play()
{
    delayPending = false;
    StartVoice();
}

void AudioPlayer::PlayDelayed(float delaySeconds)
{
    if (delaySeconds <= 0.0f) {
        Play();
        return;
    }
    // Silences the earlier playback now, so that it does not sound on through the delay.
    if (voice) {
        voice->Stop();
    }
    delayPending = true;
    delayLeft = delaySeconds;
    if (Scene* scene = GetScene()) {
        scene->RequestFrame();
    }
}

void AudioPlayer::Stop()
{
    delayPending = false;
    if (voice) {
        voice->Stop();
    }
}

bool AudioPlayer::IsPlaying() const
{
    return delayPending || (voice && voice->IsPlaying());
}

void AudioPlayer::Update(float deltaSeconds)
{
    if (!delayPending) {
        return;
    }
    delayLeft -= deltaSeconds;
    if (delayLeft > 0.0f) {
        // Asked for again on each unfinished step, since the countdown advances only when Update
        // runs.
        GetScene()->RequestFrame();
        return;
    }
    // Cleared before starting, so a start that fails is not retried on every later update.
    delayPending = false;
    StartVoice();
}

void AudioPlayer::OnDestroy()
{
    Stop();
    voice.reset();
}

void AudioPlayer::StartVoice()
{
    if (!clip) {
        Log::Warning("[AudioPlayer] Play: \"{0}\" has no clip", Owner().Name());
        return;
    }
    Scene* scene = GetScene();
    if (scene == nullptr) {
        Log::Warning("[AudioPlayer] Play: \"{0}\" is not in a scene", Owner().Name());
        return;
    }
    if (!voice) {
        voice = scene->GetBackend().CreateVoice();
    }
    if (voice) {
        voice->Play(clip, loop, volume, startSeconds);
    }
}

}  // namespace engine
